// Lines composed in the thread's kept buffer: the same text as a fresh stream would give, no
// allocation once a line that long was written, and a sink that logs still gets whole lines.
#include <gtest/gtest.h>

#include <iomanip>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "platform/scene/Log.h"
#define CH_COUNT_ALLOCATIONS
#include "support/ThreadAllocations.h"

namespace ch::test {
namespace {

// Keeps the last line in room made beforehand; `echo` logs a line of its own from inside Write.
class LastLine : public LogSink {
 public:
  LastLine() { last.reserve(1024); }
  void Write(Log::Level, std::string_view message) override {
    if (echo) {
      echo = false;
      Log::Info("echo of ", message.size(), " characters");
    }
    last.assign(message);
    if (keep) lines.emplace_back(message);
  }
  std::string last;
  std::vector<std::string> lines;
  bool echo = false;
  bool keep = true;
};

TEST(LogLine, ALevelLineAllocatesNothingOnceWrittenBefore) {
  LastLine sink;
  InstalledServices installed({.log = &sink});
  const char* outcome = " won";
  Log::Info("level ", 12, outcome, " at ", 34.25f, " s");
  sink.keep = false;
  const long before = ThreadAllocations();
  for (int level = 1; level <= 40; ++level) Log::Info("level ", level, outcome, " at ", 34.25f, " s");
  EXPECT_EQ(ThreadAllocations() - before, 0);
  EXPECT_EQ(sink.last, "level 40 won at 34.25 s");
}

TEST(LogLine, EachLineStartsFromTheSameFormatAndEmpty) {
  LastLine sink;
  InstalledServices installed({.log = &sink});
  Log::Warning("a long line ", std::string(600, 'x'));
  Log::Info(std::hex, 255, std::setprecision(2), 3.14159);
  Log::Info(255, " ", 3.14159);
  ASSERT_EQ(sink.lines.size(), 3u);
  EXPECT_EQ(sink.lines[0].size(), 612u);
  EXPECT_EQ(sink.lines[1], "ff3.1");
  EXPECT_EQ(sink.lines[2], "255 3.14159");
}

TEST(LogLine, ASinkThatLogsGetsBothLinesWhole) {
  LastLine sink;
  InstalledServices installed({.log = &sink});
  sink.echo = true;
  Log::Error("the first line");
  EXPECT_EQ(sink.lines, (std::vector<std::string>{"echo of 14 characters", "the first line"}));
}

}  // namespace
}  // namespace ch::test
