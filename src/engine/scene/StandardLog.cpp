/*
 * Writes log messages to stderr and, when one is open, to a file, with one mutex guarding the file
 * and the quiet flag.
 */
#include "engine/scene/StandardLog.h"

#include <cstdio>

namespace ch {

namespace {
const char* Prefix(Log::Level level) {
  switch (level) {
    case Log::Level::Warning: return "warning: ";
    case Log::Level::Error: return "error: ";
    default: return "";
  }
}
}  // namespace

StandardLog& StandardLog::Get() {
  static StandardLog log;
  return log;
}

void StandardLog::Write(Log::Level level, std::string_view message) {
  std::lock_guard lock(mutex_);
  // Quiet silences only Info on stderr; the file still gets every message.
  if (!quiet_ || level != Log::Level::Info)
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(message.size()), message.data());
  if (file_.is_open()) {
    file_ << Prefix(level) << message << '\n';
    // Flushed per message, so lines aren't left in the stream's buffer if the program dies.
    file_.flush();
  }
}

// An empty path just closes the current file; otherwise new lines are appended.
void StandardLog::OpenFile(const std::string& path) {
  std::lock_guard lock(mutex_);
  if (file_.is_open()) file_.close();
  if (!path.empty()) file_.open(path, std::ios::app);
}

void StandardLog::SetQuiet(bool quiet) {
  std::lock_guard lock(mutex_);
  quiet_ = quiet;
}

}  // namespace ch
