#include "BotFixture.h"

namespace ch::test {
namespace {

// Small levels that each call for one skill of the bot (see the comments in the level files).
struct FixtureCase {
  const char* level;
  int number;
  LevelRow::Result result;
  int minVentTrips = 0;
};

std::ostream& operator<<(std::ostream& out, const FixtureCase& c) { return out << c.level; }

class WinnableLevel : public BotFixture, public ::testing::WithParamInterface<FixtureCase> {};

TEST_P(WinnableLevel, IsWon) {
  const FixtureCase& c = GetParam();
  content().PutLevel(c.number, c.level);
  StartAt(c.number);
  const BotResult run = Play(1);
  ASSERT_EQ(run.rows.size(), 1u);
  const LevelRow& row = run.rows.front();
  EXPECT_EQ(row.level, c.number);
  EXPECT_EQ(LevelRow::ResultText(row.result), std::string(LevelRow::ResultText(c.result)));
  EXPECT_GE(row.ventTrips, c.minVentTrips);
}

INSTANTIATE_TEST_SUITE_P(Levels, WinnableLevel,
                         ::testing::Values(FixtureCase{"ambush", 2, LevelRow::Result::Won},
                                           FixtureCase{"closed_door", 3, LevelRow::Result::Won},
                                           FixtureCase{"vent", 4, LevelRow::Result::Won, 1}),
                         [](const auto& info) { return std::string(info.param.level); });

// A level that cannot be won is lost as a player would lose it, and tried again from the
// aftermath scene's retry button: by the task bar (the report scene) or by a body (the eject
// scene).
class HopelessLevel : public BotFixture, public ::testing::WithParamInterface<FixtureCase> {};

TEST_P(HopelessLevel, IsLostAndTriedAgain) {
  const FixtureCase& c = GetParam();
  content().PutLevel(c.number, c.level);
  StartAt(c.number);
  const BotResult run = Play(2);
  ASSERT_EQ(run.rows.size(), 2u);
  for (const LevelRow& row : run.rows) {
    EXPECT_EQ(row.level, c.number);
    EXPECT_EQ(LevelRow::ResultText(row.result), std::string(LevelRow::ResultText(c.result)));
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, HopelessLevel,
                         ::testing::Values(FixtureCase{"hopeless", 5, LevelRow::Result::LostTasks},
                                           FixtureCase{"doomed", 6, LevelRow::Result::LostBody}),
                         [](const auto& info) { return std::string(info.param.level); });

}  // namespace
}  // namespace ch::test
