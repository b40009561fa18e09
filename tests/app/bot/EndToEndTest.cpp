/*
 * Plays the shipped levels through the binary, one run per seed, and compares three records of it:
 * the printed rows, the saved preferences and the analytics log. The run must come first, because
 * it fills the data directory the other two are read from. A running level and money total predict
 * each row and then the final save.
 */
#include <map>

#include "BinaryRun.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

constexpr int kMaxLevel = 40;
constexpr int kRewardFactor = 5;
constexpr int kBonusStep = 20;

// IntPref gives -1 for a preference it cannot read, so the range check keeps that from indexing
// the array.
const char* ListKeyOf(int kind) {
  static const char* keys[] = {"ListSkins", "ListHats", "ListPets"};
  return kind >= 0 && kind <= 2 ? keys[kind] : "";
}

class EveryLevel : public BinaryRun, public ::testing::WithParamInterface<unsigned long long> {};

// Plays every level the content holds, in one run per seed, and checks what the game stored
// against what the bot reports and what the level scenes pay.
TEST_P(EveryLevel, IsWonAndTheStoreAndAnalyticsAgreeWithThePlay) {
  const int levels = ShippedLevelCount();
  ASSERT_GT(levels, 0) << "no level scenes in " << CH_CONTENT_DIR;
  std::string output;
  const int exitCode = RecordedRun(levels, GetParam(), output);
  // RecordedRun reports death by a signal as 128 plus its number, so this tells a crash from an
  // ordinary failing exit code.
  ASSERT_LT(exitCode, 128) << "ended by a signal: " << output;
  EXPECT_EQ(exitCode, 0) << output;
  const std::vector<PlayedRow> rows = RowsOf(output);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(levels)) << output;

  int next = 1, money = 0, wins = 0;
  for (const PlayedRow& row : rows) {
    EXPECT_EQ(row.level, next) << output;
    EXPECT_EQ(row.result, "won") << "level " << row.level << "\n" << output;
    if (row.result == "won") {
      money += kRewardFactor * BonusMoneyOf(row.level);
      ++wins;
      next = row.level + 1;
    }
    EXPECT_EQ(row.money, money) << "level " << row.level;
    if (next > kMaxLevel) next = 1;
  }
  const PlayedRow& last = rows.back();
  // The saved level is not wrapped as the row loop wraps it: after a win on level 40 the next row
  // would be level 1, but the preference reads 41.
  EXPECT_EQ(IntPref("Level"), last.result == "won" ? last.level + 1 : last.level);
  EXPECT_EQ(IntPref("Money"), money);
  // The bonus starts again at 100: seven wins make 140, stored as 40.
  EXPECT_EQ(IntPref("Bonus"), wins * kBonusStep % 100);
  const std::string bonusItem = Pref("CurrentItemBonus");
  EXPECT_FALSE(bonusItem.empty());
  EXPECT_NE(Pref(ListKeyOf(IntPref("CurrentTypeBonus"))).find("\"name\":\"" + bonusItem + "\""), std::string::npos)
      << bonusItem;

  const std::vector<AnalyticsEvent> events = LevelEventsIn(dataDir);
  ASSERT_EQ(events.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(events[i].event, rows[i].result == "won" ? "Level_Win" : "Level_Lose") << i;
    EXPECT_EQ(events[i].level, rows[i].level) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, EveryLevel, ::testing::Values(1ull, 2ull),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
}  // namespace ch::test
