#pragma once
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/prefs.h"

namespace ch {

// Preferences held in memory, for tests. Besides the values it keeps what a restart would find
// (the state at the last flush) and a log of every call that changes the store, in order:
// "SetInt KEY VALUE", "SetString KEY TEXT", "DeleteKey KEY" and "Flush".
class MemoryPrefs final : public Prefs {
 public:
  int GetInt(const std::string& key, int fallback = 0) const override;
  std::string GetString(const std::string& key, const std::string& fallback = "") const override;
  bool HasKey(const std::string& key) const override;
  bool IsInt(const std::string& key) const override;
  void SetInt(const std::string& key, int value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  void Flush() override;
  std::vector<std::string> Keys() const override;

  int flushCount() const { return flushCount_; }
  // Changes made since the last flush; 0 when every write was followed by a flush.
  int unflushedWrites() const { return unflushedWrites_; }
  const std::vector<std::string>& log() const { return log_; }
  // What a restart sees: unflushed changes are lost. The log and counts are kept.
  void Reopen();

 private:
  using Value = std::variant<int, std::string>;
  void Record(std::string entry);

  std::map<std::string, Value, std::less<>> values_;
  std::map<std::string, Value, std::less<>> flushed_;
  std::vector<std::string> log_;
  int flushCount_ = 0;
  int unflushedWrites_ = 0;
};

}  // namespace ch
