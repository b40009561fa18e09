#pragma once
#include <string>
#include <vector>

#include "platform/prefs/MapPrefs.h"

namespace ch {

// Preferences held in memory, for tests. Besides the values it keeps what a restart would find
// (the state at the last flush) and a log of every call that changes the store, in order:
// "SetInt KEY VALUE", "SetString KEY TEXT", "DeleteKey KEY" and "Flush".
class MemoryPrefs final : public MapPrefs {
 public:
  void SetInt(const std::string& key, int value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  void Flush() override;

  int flushCount() const { return flushCount_; }
  // Changes made since the last flush; 0 when every write was followed by a flush.
  int unflushedWrites() const { return unflushedWrites_; }
  const std::vector<std::string>& log() const { return log_; }
  // What a restart sees: unflushed changes are lost. The log and counts are kept.
  void Reopen();

 private:
  void Record(std::string entry);

  Values flushed_;
  std::vector<std::string> log_;
  int flushCount_ = 0;
  int unflushedWrites_ = 0;
};

}  // namespace ch
