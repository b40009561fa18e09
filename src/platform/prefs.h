#pragma once
// Persistent key-value preferences: integers and strings by key. Writes are buffered until
// Flush, which commits them at once: after a crash the store holds either the previous flushed
// state or the new one.
#include <string>
#include <vector>

namespace ch {

class Prefs {
 public:
  virtual ~Prefs() = default;
  // The preferences of the installed Services.
  static Prefs& Get();

  virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  // Whether the stored value under `key` is an integer (false when absent or text).
  virtual bool IsInt(const std::string& key) const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void Flush() = 0;
  virtual std::vector<std::string> Keys() const = 0;
};

}  // namespace ch
