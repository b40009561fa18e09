/*
 * Kills a writing process again and again and checks that the file still holds one complete flush.
 * A forked child writes a rising counter under several keys and flushes in a loop until SIGKILL;
 * the parent then opens the same file, compares the keys and carries the counter over to the next
 * round.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "support/TempDir.h"
#include "backends/sqlite/SqlitePrefs.h"
#include "platform/scene/Log.h"

namespace ch::test {
namespace {

// Every flush writes the same counter under all of these keys, so a store holding a flushed
// state holds one number under each.
const char* const kKeys[] = {"Money", "Level", "Bonus", "Hat", "Skin", "Pet"};
constexpr int kKills = 30;

[[noreturn]] void WriteAndFlushForever(const std::string& file) {
  SqlitePrefs prefs(file);
  // Goes on from the stored counter, so numbers rise across kills and a smaller one later means a
  // lost flush.
  for (int counter = prefs.GetInt(kKeys[0]) + 1;; ++counter) {
    for (const char* key : kKeys) prefs.SetInt(key, counter);
    // The text's length follows the counter, so it can be checked against it: counter 5003 gives 3
    // characters.
    prefs.SetString("ListHats", std::string(static_cast<std::size_t>(counter % 5000), 'h'));
    prefs.Flush();
  }
}

// The counter every key agrees on; fails the test when they disagree.
int ConsistentCounter(const std::string& file) {
  SqlitePrefs prefs(file);
  EXPECT_TRUE(prefs.isOpen());
  const int counter = prefs.GetInt(kKeys[0]);
  for (const char* key : kKeys) EXPECT_EQ(prefs.GetInt(key), counter) << key;
  if (counter > 0) {
    EXPECT_EQ(prefs.GetString("ListHats").size(), static_cast<std::size_t>(counter % 5000));
  }
  return counter;
}

TEST(PrefsCrash, KilledWriterAlwaysLeavesAFlushedState) {
  TempDir dir;
  const std::string file = SqlitePrefs::FileIn(dir.path());
  // A fixed seed gives the same delays on each run, though where a kill lands still depends on
  // scheduling.
  std::mt19937 random(20261230);
  std::uniform_int_distribution<int> delayMicroseconds(0, 40000);
  const int errorsBefore = Log::errorCount();
  int last = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // Does not return, so the child never reaches the parent's code below.
    if (child == 0) WriteAndFlushForever(file);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is gone, so that its file locks are released before the parent opens
    // the store.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself";

    const int counter = ConsistentCounter(file);
    // Equal is allowed: a kill may come before the child's first flush has reached the file.
    EXPECT_GE(counter, last) << "after kill " << kill << ": a flushed state was lost";
    last = counter;
  }
  EXPECT_GT(last, 0) << "the writers never flushed; the test proved nothing";
  EXPECT_EQ(Log::errorCount(), errorsBefore) << "no store was found damaged";
  EXPECT_TRUE(dir.FilesStartingWith("prefs.sqlite.damaged").empty());
}

}  // namespace
}  // namespace ch::test
