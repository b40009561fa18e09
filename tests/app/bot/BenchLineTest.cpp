#include "BinaryRun.h"

namespace ch::test {
namespace {

struct BenchCase {
  const char* name;
  const char* flags;
};

class BenchLine : public BinaryRun, public ::testing::WithParamInterface<BenchCase> {};

// Whatever the mode, --bench ends the run with one line of figures, load frames left out (the
// opening loading screen among them, so the idle run lasts past it into the first level).
TEST_P(BenchLine, IsOneLineAScriptCanRead) {
  const fs::path out = dataDir / "bench.txt";
  const std::string command = std::string("'") + CH_BINARY + "' --headless " + GetParam().flags +
                              " --bench --data-dir '" + dataDir.string() + "' > '" + out.string() + "' 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  static const std::regex line(
      R"(^bench: frames (\d+), frame median [\d.]+ us, p99 [\d.]+ us, heap allocations per frame [\d.e+-]+, rss \d+ KiB$)");
  std::istringstream in(ReadText(out));
  int lines = 0;
  long frames = 0;
  for (std::string text; std::getline(in, text);) {
    if (text.rfind("bench:", 0) != 0) continue;
    ++lines;
    std::smatch m;
    ASSERT_TRUE(std::regex_match(text, m, line)) << text;
    frames = std::stol(m[1]);
  }
  EXPECT_EQ(lines, 1);
  EXPECT_GT(frames, 60);
}

INSTANTIATE_TEST_SUITE_P(Modes, BenchLine,
                         ::testing::Values(BenchCase{"Idle", "--seconds 4"},
                                           BenchCase{"Autoplay", "--autoplay --levels 1 --seed 1"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ch::test
