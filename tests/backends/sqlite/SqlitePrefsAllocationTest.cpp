// The save after a level runs on the frame: once its keys are known, setting them and flushing
// must take no memory on the saving thread (the writer thread may).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TempDir.h"
#include "backends/sqlite/SqlitePrefs.h"
#define CH_COUNT_ALLOCATIONS
#include "support/ThreadAllocations.h"

namespace ch::test {
namespace {

TEST(SqlitePrefsAllocation, SavingKnownKeysAllocatesNothingOnTheSavingThread) {
  TempDir dir;
  const std::string file = SqlitePrefs::FileIn(dir.path());
  const std::vector<std::string> counters{"Money", "Level", "Bonus", "CurrentTypeBonus"};
  const std::string bonusKey = "CurrentItemBonus";
  const std::vector<std::string> bonuses{"Hat1", "a bonus item with a rather long name"};
  {
    SqlitePrefs prefs(file);
    for (const std::string& key : counters) prefs.SetInt(key, 0);
    prefs.SetString(bonusKey, bonuses[1]);
    prefs.Flush();
    const long before = ThreadAllocations();
    for (int round = 1; round <= 200; ++round) {
      for (const std::string& key : counters) prefs.SetInt(key, round);
      prefs.SetString(bonusKey, bonuses[round % 2]);
      prefs.Flush();
    }
    EXPECT_EQ(ThreadAllocations() - before, 0);
  }
  SqlitePrefs reopened(file);
  for (const std::string& key : counters) EXPECT_EQ(reopened.GetInt(key), 200) << key;
  EXPECT_EQ(reopened.GetString(bonusKey), bonuses[0]);
}

// A key stored for the first time in play (the tutorial done, a rating given) takes a node made
// at open.
TEST(SqlitePrefsAllocation, AFirstSaveOfANewKeyAllocatesNothingOnTheSavingThread) {
  TempDir dir;
  const std::string file = SqlitePrefs::FileIn(dir.path());
  const std::vector<std::string> keys{"TutorialDone", "RatedTheGameWithStars", "Hat"};
  {
    SqlitePrefs prefs(file);
    const long before = ThreadAllocations();
    prefs.SetInt(keys[0], 1);
    prefs.SetString(keys[1], "5");
    prefs.SetInt(keys[2], 3);
    prefs.Flush();
    EXPECT_EQ(ThreadAllocations() - before, 0);
    EXPECT_EQ(prefs.GetInt(keys[0]), 1);
  }
  SqlitePrefs reopened(file);
  EXPECT_EQ(reopened.GetInt(keys[0]), 1);
  EXPECT_EQ(reopened.GetString(keys[1]), "5");
  EXPECT_EQ(reopened.GetInt(keys[2]), 3);
}

}  // namespace
}  // namespace ch::test
