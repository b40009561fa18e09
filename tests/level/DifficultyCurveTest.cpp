// The forty levels side by side: the money rises with the level, and the task bar fills sooner
// the further the player gets.

#include "CrewTimeline.h"
#include "LevelSceneFixture.h"

namespace ch::test {
namespace {

// Loads the levels from 1 to kLevels in order, plans the crew's routes on the loaded mesh with
// CrewTimeline and compares the figures. Measure returns a level's money, crew size and bar time;
// the test then holds neighbours, and two blocks of ten, against each other.
constexpr float kSlowestBar = 100.0f;
constexpr float kFastestBar = 30.0f;

struct LevelFigures {
  int bonusMoney = 0;
  float barSeconds = 0;
  std::size_t crew = 0;
};

class DifficultyCurve : public LevelSceneFixture {
 protected:
  LevelFigures Measure(int level) {
    EXPECT_TRUE(Load(level)) << loadLog;
    std::vector<CrewTimeline> lines;
    // A route that misses a spot fails here; its timeline keeps just the tasks before the gap.
    for (Crewmate* c : Crew()) EXPECT_TRUE(lines.emplace_back().Plan(*c)) << SceneOf(level);
    return {LevelManager::Instance->bonusMoney, BarFillSeconds(lines), lines.size()};
  }
  static float Mean(const std::vector<LevelFigures>& levels, std::size_t first, std::size_t count) {
    float sum = 0;
    for (std::size_t i = first; i < first + count; ++i) sum += levels[i].barSeconds;
    return sum / static_cast<float>(count);
  }
};

TEST_F(DifficultyCurve, MoneyRisesAndTheBarFillsSoonerWithMoreCrewLater) {
  std::vector<LevelFigures> levels;
  for (int level = 1; level <= kLevels; ++level) levels.push_back(Measure(level));
  for (std::size_t i = 0; i < levels.size(); ++i) {
    EXPECT_GE(levels[i].barSeconds, kFastestBar) << SceneOf(static_cast<int>(i) + 1);
    // Shares that never add up to 1 give infinity, which fails this bound.
    EXPECT_LE(levels[i].barSeconds, kSlowestBar) << SceneOf(static_cast<int>(i) + 1);
    if (i == 0) continue;
    EXPECT_GT(levels[i].bonusMoney, levels[i - 1].bonusMoney) << SceneOf(static_cast<int>(i) + 1);
    EXPECT_GE(levels[i].crew, levels[i - 1].crew) << SceneOf(static_cast<int>(i) + 1);
  }
  EXPECT_EQ(levels.front().crew, 2u);
  EXPECT_GE(levels.back().crew, 7u);
  // Indices are one below level numbers, so 30 means level 31.
  EXPECT_LT(Mean(levels, 30, 10), 0.6f * Mean(levels, 1, 10)) << "the last ten levels against levels 2 to 11";
}

}  // namespace
}  // namespace ch::test
