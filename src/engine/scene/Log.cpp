#include "platform/scene/Log.h"

#include <atomic>

#include "engine/scene/StandardLog.h"
#include "platform/Services.h"

namespace ch {

namespace {
std::atomic<int> gErrors = 0;
// Room made once per thread for the lines it logs.
constexpr std::size_t kLineRoom = 256;

// A line's characters as written so far, read in place (the browser's C++ library has no
// ostringstream::view()).
class LineBuffer : public std::stringbuf {
 public:
  std::string_view written() const { return {pbase(), std::size_t(pptr() - pbase())}; }
};

struct ThreadLine {
  ThreadLine() { buffer.str(std::string(kLineRoom, ' ')); }
  LineBuffer buffer;
  std::ostream out{&buffer};
  bool busy = false;
};

ThreadLine& ThisThreadsLine() {
  thread_local ThreadLine line;
  return line;
}
}  // namespace

std::ostream* Log::BeginLine() {
  ThreadLine& line = ThisThreadsLine();
  if (line.busy) return nullptr;
  line.busy = true;
  // Assigning an empty text keeps the buffer's room; a moved-in one would drop it.
  static const std::string kEmpty;
  line.buffer.str(kEmpty);
  line.out.clear();
  line.out.flags(std::ios_base::dec | std::ios_base::skipws);
  line.out.precision(6);
  line.out.fill(' ');
  return &line.out;
}

void Log::EndLine(Level level) {
  ThreadLine& line = ThisThreadsLine();
  Write(level, line.buffer.written());
  line.busy = false;
}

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
