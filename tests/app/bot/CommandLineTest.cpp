#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "support/CaseName.h"

namespace ch {
namespace {

struct FlagCase {
  std::vector<std::string> args;
  bool accepted;
  bool autoplay;
  int levels;
};

std::ostream& operator<<(std::ostream& out, const FlagCase& c) {
  for (const std::string& arg : c.args) out << arg << ' ';
  return out;
}

class AutoplayFlags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(AutoplayFlags, AreReadOrRejectedWithAnExitCode) {
  const FlagCase& c = GetParam();
  std::vector<char*> argv{const_cast<char*>("crewhunt")};
  for (const std::string& arg : c.args) argv.push_back(const_cast<char*>(arg.c_str()));
  CommandLine options;
  int exitCode = -1;
  ::testing::internal::CaptureStderr();
  const bool accepted = CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), options, exitCode);
  ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(accepted, c.accepted);
  if (!accepted) {
    EXPECT_EQ(exitCode, 2);
    return;
  }
  EXPECT_EQ(options.autoplay, c.autoplay);
  EXPECT_EQ(options.levels, c.levels);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoplayFlags,
    ::testing::Values(FlagCase{{"--headless"}, true, false, 1}, FlagCase{{"--headless", "--autoplay"}, true, true, 1},
                      FlagCase{{"--headless", "--autoplay", "--levels", "40"}, true, true, 40},
                      FlagCase{{"--levels", "3", "--autoplay"}, true, true, 3},
                      FlagCase{{"--headless", "--levels", "3"}, false, false, 0},
                      FlagCase{{"--autoplay", "--levels", "0"}, false, false, 0},
                      FlagCase{{"--autoplay", "--levels", "-2"}, false, false, 0},
                      FlagCase{{"--autoplay", "--levels", "three"}, false, false, 0},
                      FlagCase{{"--autoplay", "--levels"}, false, false, 0}),
                         ch::test::CaseName());

}  // namespace
}  // namespace ch
