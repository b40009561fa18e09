#pragma once
#include <sstream>
#include <string>
#include <string_view>

namespace ch {

// The game's log: stderr and the data directory's crewhunt.log.
class Log {
 public:
  enum class Level { Info, Warning, Error };
  template <class... A>
  static void Info(const A&... parts) {
    Write(Level::Info, Join(parts...));
  }
  template <class... A>
  static void Warning(const A&... parts) {
    Write(Level::Warning, Join(parts...));
  }
  template <class... A>
  static void Error(const A&... parts) {
    Write(Level::Error, Join(parts...));
  }
  static void Write(Level level, std::string_view message);
  // Also append to this file; empty closes it.
  static void OpenFile(const std::string& path);
  static void SetQuiet(bool quiet);  // keep info lines off stderr
  static int errorCount();

 private:
  template <class... A>
  static std::string Join(const A&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
  }
};

}  // namespace ch
