#include "backends/headless/MemoryPrefs.h"

namespace ch {

int MemoryPrefs::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<int>(it->second)) return fallback;
  return std::get<int>(it->second);
}

std::string MemoryPrefs::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return fallback;
  return std::get<std::string>(it->second);
}

bool MemoryPrefs::HasKey(const std::string& key) const { return values_.contains(key); }

bool MemoryPrefs::IsInt(const std::string& key) const {
  auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<int>(it->second);
}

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
  log_.push_back("Flush");
  ++flushCount_;
  unflushedWrites_ = 0;
}

std::vector<std::string> MemoryPrefs::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [key, value] : values_) keys.push_back(key);
  return keys;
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
