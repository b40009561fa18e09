/*
 * Answers preference lookups from a map whose values are variants. The getters return the fallback
 * both for a missing key and for a value of another type, and never convert: GetInt on a stored
 * string "5" gives the fallback.
 */
#include "platform/prefs/MapPrefs.h"

namespace ch {

int MapPrefs::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<int>(it->second)) return fallback;
  return std::get<int>(it->second);
}

std::string MapPrefs::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return fallback;
  return std::get<std::string>(it->second);
}

bool MapPrefs::HasKey(const std::string& key) const { return values_.contains(key); }

// Tells a stored int from a missing or differently typed value, which GetInt cannot show when the
// int equals the fallback.
bool MapPrefs::IsInt(const std::string& key) const {
  auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<int>(it->second);
}

std::vector<std::string> MapPrefs::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [key, value] : values_) keys.push_back(key);
  return keys;
}

}  // namespace ch
