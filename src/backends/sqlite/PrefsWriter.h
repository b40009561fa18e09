#pragma once
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ch {

// Carries flushed preference changes to the disk on a thread of its own, so that a frame that
// saves neither waits for the file nor allocates: the changes travel as map nodes taken from a
// pool filled at start and handed back after each write. A batch that fails to reach the file
// stays with the writer and goes out with the next one. A build without threads writes at once.
class PrefsWriter {
 public:
  struct Change {
    enum class Kind { Number, Text, Erase };
    Kind kind = Kind::Erase;
    int number = 0;
    std::string text;
  };
  using Changes = std::map<std::string, Change, std::less<>>;
  // Writes one batch in one transaction; false when it did not reach the file.
  using Commit = std::function<bool(const Changes&)>;

  explicit PrefsWriter(Commit commit);
  // Writes whatever was handed over before returning.
  ~PrefsWriter();
  PrefsWriter(const PrefsWriter&) = delete;
  PrefsWriter& operator=(const PrefsWriter&) = delete;

  // The change waiting under `key` in `changes`, made from a pooled node when it is new.
  Change& Slot(Changes& changes, const std::string& key);
  // Moves every change of `changes` to the writer, newer ones replacing older; returns at once.
  void Hand(Changes& changes);
  // Blocks until everything handed over was written or failed to be.
  void WaitUntilIdle();
  // True while handed changes wait for the disk or failed to reach it.
  bool holdsUnwritten() const;

 private:
  void Run();
  void WriteBatch(std::unique_lock<std::mutex>& lock);
  void MergeInto(Changes& from, Changes& to);
  void Recycle(Changes::node_type node);

  Commit commit_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  Changes inbox_;
  Changes batch_;
  std::vector<Changes::node_type> spare_;
  bool writing_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace ch
