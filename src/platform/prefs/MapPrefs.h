#pragma once
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/prefs.h"

namespace ch {

// The reads of a preferences store that holds every value in memory, an integer or a text by
// key: the common part of the stores behind prefs.h, which differ in what a change does besides
// updating the map.
class MapPrefs : public Prefs {
 public:
  int GetInt(const std::string& key, int fallback = 0) const override;
  std::string GetString(const std::string& key, const std::string& fallback = "") const override;
  bool HasKey(const std::string& key) const override;
  bool IsInt(const std::string& key) const override;
  std::vector<std::string> Keys() const override;

 protected:
  using Value = std::variant<int, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  Values values_;
};

}  // namespace ch
