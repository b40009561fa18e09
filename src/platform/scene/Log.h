#pragma once
#include <sstream>
#include <string>
#include <string_view>

namespace ch {

class LogSink;

// The game's log. Each line goes to the log of the installed Services, or, while the table has
// none (before start-up, after shutdown), to the standard log: stderr and the data directory's
// crewhunt.log.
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
  // The standard log, and its settings: also append to this file (empty closes it), keep info
  // lines off stderr.
  static LogSink& Standard();
  static void OpenFile(const std::string& path);
  static void SetQuiet(bool quiet);
  // Error lines so far, wherever they went.
  static int errorCount();

 private:
  template <class... A>
  static std::string Join(const A&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
  }
};

// Where the log's lines go. Called from any thread that logs (the analytics worker does).
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(Log::Level level, std::string_view message) = 0;
};

}  // namespace ch
