/*
 * Checks the in-memory preference store: its log of calls, its count of writes not yet flushed,
 * what survives a reopen, and how Prefs::Get finds the store through Services.
 */
#include <gmock/gmock.h>

#include "backends/headless/MemoryPrefs.h"
#include "platform/Services.h"

namespace ch::test {
namespace {

using ::testing::ElementsAre;

TEST(MemoryPrefs, LogsWritesAndFlushesInOrder) {
  MemoryPrefs prefs;
  prefs.SetInt("Money", 5);
  prefs.SetString("Hat", "Cap");
  EXPECT_EQ(prefs.unflushedWrites(), 2);
  prefs.Flush();
  prefs.DeleteKey("Hat");
  EXPECT_THAT(prefs.log(), ElementsAre("SetInt Money 5", "SetString Hat Cap", "Flush", "DeleteKey Hat"));
  EXPECT_EQ(prefs.flushCount(), 1);
  // Flush took the first two writes off the count, so only the delete is left; a delete counts as
  // a write.
  EXPECT_EQ(prefs.unflushedWrites(), 1);
}

TEST(MemoryPrefs, ReopenKeepsOnlyTheFlushedState) {
  MemoryPrefs prefs;
  prefs.SetInt("Level", 2);
  prefs.Flush();
  prefs.SetInt("Level", 3);
  prefs.SetInt("Money", 9);
  prefs.Reopen();
  EXPECT_EQ(prefs.GetInt("Level"), 2);
  EXPECT_FALSE(prefs.HasKey("Money"));
  EXPECT_EQ(prefs.unflushedWrites(), 0);
}

TEST(InstalledPrefs, GetReturnsTheInstalledStore) {
  MemoryPrefs prefs;
  Services::Install({.prefs = &prefs});
  EXPECT_EQ(&Prefs::Get(), &prefs);
  // The store lives on this stack frame, so Services is emptied before it goes and no pointer to
  // it stays installed.
  Services::Install({});
}

TEST(InstalledPrefsDeathTest, GetWithoutAStoreStopsWithAMessage) {
  Services::Install({});
  EXPECT_DEATH(Prefs::Get(), "no prefs in the installed Services");
}

}  // namespace
}  // namespace ch::test
