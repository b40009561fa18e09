#pragma once
#include <string>

namespace ch {

// Keeps a stored value that cannot be used aside, so that nothing the player owned is
// overwritten without a trace: the value is copied under KEY.damaged (KEY.damaged.2, ... when
// that is taken), flushed, and reported once in the log.
class DamagedPrefs {
 public:
  static void KeepAside(const std::string& key, const std::string& problem);
  // Keeps the value aside and stores `fallback` in its place, so the next load reads a usable
  // value and the problem is reported only once.
  static void Replace(const std::string& key, const std::string& problem, int fallback);
  static void Replace(const std::string& key, const std::string& problem, const std::string& fallback);

 private:
  static std::string FreeKey(const std::string& key);
};

}  // namespace ch
