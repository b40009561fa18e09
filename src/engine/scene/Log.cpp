#include "platform/scene/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>

namespace ch {

namespace {
std::mutex gMutex;  // the analytics worker may log too
std::ofstream gFile;
bool gQuiet = false;
int gErrors = 0;

const char* Prefix(Log::Level level) {
  switch (level) {
    case Log::Level::Warning: return "warning: ";
    case Log::Level::Error: return "error: ";
    default: return "";
  }
}
}  // namespace

void Log::Write(Level level, std::string_view message) {
  std::lock_guard lock(gMutex);
  if (level == Level::Error) ++gErrors;
  if (!gQuiet || level != Level::Info) std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(message.size()), message.data());
  if (gFile.is_open()) {
    gFile << Prefix(level) << message << '\n';
    gFile.flush();
  }
}

void Log::OpenFile(const std::string& path) {
  std::lock_guard lock(gMutex);
  if (gFile.is_open()) gFile.close();
  if (!path.empty()) gFile.open(path, std::ios::app);
}

void Log::SetQuiet(bool quiet) { gQuiet = quiet; }

int Log::errorCount() {
  std::lock_guard lock(gMutex);
  return gErrors;
}

}  // namespace ch
