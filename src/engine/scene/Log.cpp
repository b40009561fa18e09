#include "platform/scene/Log.h"

#include <atomic>

#include "engine/scene/StandardLog.h"
#include "platform/Services.h"

namespace ch {

namespace {
std::atomic<int> gErrors = 0;
}  // namespace

void Log::Write(Level level, std::string_view message) {
  if (level == Level::Error) ++gErrors;
  LogSink* sink = Services::Get().log;
  (sink ? *sink : Standard()).Write(level, message);
}

LogSink& Log::Standard() { return StandardLog::Get(); }
void Log::OpenFile(const std::string& path) { StandardLog::Get().OpenFile(path); }
void Log::SetQuiet(bool quiet) { StandardLog::Get().SetQuiet(quiet); }
int Log::errorCount() { return gErrors; }

}  // namespace ch
