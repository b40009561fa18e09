/*
 * Tests the background writer against storage whose speed and failures the test controls. A test
 * fills a Changes map with Put, gives it away with Hand, and the writer passes batches to the
 * commit function, which blocks on a gate. Because the gate is shut or open at known moments, the
 * tests can tell handing over from writing, and see what becomes of a failed batch.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

#include "backends/sqlite/PrefsWriter.h"

namespace ch::test {
namespace {

using Kind = PrefsWriter::Change::Kind;

// Storage that writes only when the test lets it: a commit holds until the gate opens, and
// records what it wrote. A hand-over that waited for the write would find the gate shut and give
// up after the guard time, which the test then sees.
class GatedStorage {
 public:
  // The returned function keeps a pointer to this storage, so the storage must outlive the writer;
  // the tests declare it first.
  PrefsWriter::Commit commit() {
    return [this](const PrefsWriter::Changes& changes) {
      std::unique_lock lock(mutex_);
      ++started_;
      // The wait releases the mutex, so the test can call Open() or read the counters meanwhile.
      // After the guard time the commit goes on and still writes; only gaveUp_ records that the
      // gate stayed shut.
      if (!opened_.wait_for(lock, kGuard, [this] { return open_; })) ++gaveUp_;
      // Fails one commit only: the flag is cleared and nothing from this batch is recorded.
      if (failNext_) {
        failNext_ = false;
        return false;
      }
      // A later batch replaces the number under the same key, so the map shows the newest value
      // written.
      for (const auto& [key, change] : changes) written_[key] = change.number;
      return true;
    };
  }
  void Open() {
    {
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    opened_.notify_all();
  }
  void FailNext() {
    std::lock_guard lock(mutex_);
    failNext_ = true;
  }
  int started() {
    std::lock_guard lock(mutex_);
    return started_;
  }
  int gaveUp() {
    std::lock_guard lock(mutex_);
    return gaveUp_;
  }
  std::map<std::string, int> written() {
    std::lock_guard lock(mutex_);
    return written_;
  }

 private:
  static constexpr std::chrono::seconds kGuard{10};
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
  bool failNext_ = false;
  int started_ = 0;
  int gaveUp_ = 0;
  std::map<std::string, int> written_;
};

// Records a number for the key in the batch being gathered; nothing reaches the writer until Hand
// is called.
void Put(PrefsWriter& writer, PrefsWriter::Changes& changes, const std::string& key, int number) {
  PrefsWriter::Change& change = writer.Slot(changes, key);
  change.kind = Kind::Number;
  change.number = number;
}

TEST(PrefsWriter, HandingOverReturnsWhileTheDiskIsStillWriting) {
  GatedStorage storage;
  PrefsWriter writer(storage.commit());
  PrefsWriter::Changes changes;
  Put(writer, changes, "Money", 10);
  writer.Hand(changes);
  EXPECT_TRUE(changes.empty()) << "the changes went to the writer";
  EXPECT_TRUE(writer.holdsUnwritten());
  EXPECT_TRUE(storage.written().empty()) << "nothing written while the storage is shut";
  storage.Open();
  writer.WaitUntilIdle();
  EXPECT_EQ(storage.gaveUp(), 0) << "the hand-over waited for the disk";
  EXPECT_EQ(storage.written(), (std::map<std::string, int>{{"Money", 10}}));
  EXPECT_FALSE(writer.holdsUnwritten());
}

TEST(PrefsWriter, EverythingHandedOverIsWrittenAtShutdownNewestLast) {
  GatedStorage storage;
  {
    // The inner block ends the writer's life before the checks, so they see what its destructor
    // left written. The storage outside is still there for those last commits.
    PrefsWriter writer(storage.commit());
    PrefsWriter::Changes changes;
    // The gate is shut for all 200 rounds, so batches pile up. The last round for each remainder
    // of 3 must win: 198 for Level0, 199 for Level1 and 200 for Level2.
    for (int round = 1; round <= 200; ++round) {
      Put(writer, changes, "Money", round);
      Put(writer, changes, "Level" + std::to_string(round % 3), round);
      writer.Hand(changes);
    }
    storage.Open();
  }
  EXPECT_EQ(storage.gaveUp(), 0);
  EXPECT_EQ(storage.written(), (std::map<std::string, int>{{"Level0", 198}, {"Level1", 199}, {"Level2", 200}, {"Money", 200}}));
}

TEST(PrefsWriter, AFailedBatchGoesOutWithTheNext) {
  GatedStorage storage;
  storage.Open();
  // Set before the writer exists, so the first commit is sure to be the one that fails.
  storage.FailNext();
  PrefsWriter writer(storage.commit());
  PrefsWriter::Changes changes;
  Put(writer, changes, "Money", 1);
  writer.Hand(changes);
  writer.WaitUntilIdle();
  EXPECT_TRUE(writer.holdsUnwritten()) << "the failed change is kept";
  Put(writer, changes, "Level", 2);
  writer.Hand(changes);
  writer.WaitUntilIdle();
  EXPECT_FALSE(writer.holdsUnwritten());
  // One failed commit and one that carried both keys; the failed batch was not retried by itself
  // in between.
  EXPECT_EQ(storage.started(), 2);
  EXPECT_EQ(storage.written(), (std::map<std::string, int>{{"Level", 2}, {"Money", 1}}));
}

}  // namespace
}  // namespace ch::test
