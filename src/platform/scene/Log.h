#pragma once
#include <sstream>
#include <string>
#include <string_view>

namespace ch {

class LogSink;

// The game's log. Each line goes to the log of the installed Services, or, while the table has
// none (before start-up, after shutdown), to the standard log: stderr and the data directory's
// crewhunt.log. A line is composed in its thread's own buffer, kept from line to line, so that
// logging during play (a level won, a level started) allocates nothing once lines that long
// were written before.
class Log {
 public:
  enum class Level { Info, Warning, Error };
  template <class... A>
  static void Info(const A&... parts) {
    Compose(Level::Info, parts...);
  }
  template <class... A>
  static void Warning(const A&... parts) {
    Compose(Level::Warning, parts...);
  }
  template <class... A>
  static void Error(const A&... parts) {
    Compose(Level::Error, parts...);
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
  // The thread's line buffer, emptied; nullptr while a line is being written on this thread
  // (a sink that logs), which then composes in a buffer of its own.
  static std::ostream* BeginLine();
  static void EndLine(Level level);
  template <class... A>
  static void Compose(Level level, const A&... parts) {
    if (std::ostream* line = BeginLine()) {
      (*line << ... << parts);
      EndLine(level);
      return;
    }
    std::ostringstream out;
    (out << ... << parts);
    Write(level, out.str());
  }
};

// Where the log's lines go. Called from any thread that logs (the analytics worker does).
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(Log::Level level, std::string_view message) = 0;
};

}  // namespace ch
