/*
 * Writes change the live values and go through Record, which logs and counts them; Flush copies
 * the values aside and Reopen copies them back.
 */
#include "backends/headless/MemoryPrefs.h"

namespace ch {

void MemoryPrefs::SetInt(const std::string& key, int value) {
  values_[key] = value;
  Record("SetInt " + key + " " + std::to_string(value));
}

void MemoryPrefs::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  Record("SetString " + key + " " + value);
}

void MemoryPrefs::DeleteKey(const std::string& key) {
  values_.erase(key);
  Record("DeleteKey " + key);
}

void MemoryPrefs::Flush() {
  flushed_ = values_;
  // Logged directly, since Record would count it as an unflushed write.
  log_.push_back("Flush");
  ++flushCount_;
  unflushedWrites_ = 0;
}

void MemoryPrefs::Reopen() {
  values_ = flushed_;
  unflushedWrites_ = 0;
}

void MemoryPrefs::Record(std::string entry) {
  log_.push_back(std::move(entry));
  ++unflushedWrites_;
}

}  // namespace ch
