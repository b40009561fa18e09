#include <gtest/gtest.h>

#include <array>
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

// The screen flags: language, safe area, overlay, tour; each bad value is refused with exit code 2.
struct ScreenCase {
  std::vector<std::string> args;
  bool accepted;
  std::string language;
  std::array<int, 4> insets;
  bool fps;
};

std::ostream& operator<<(std::ostream& out, const ScreenCase& c) {
  for (const std::string& arg : c.args) out << arg << ' ';
  return out;
}

class ScreenFlags : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenFlags, AreReadOrRejected) {
  const ScreenCase& c = GetParam();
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
  EXPECT_EQ(options.language, c.language);
  EXPECT_EQ(options.safeArea.value_or(std::array<int, 4>{}), c.insets);
  EXPECT_EQ(options.fps, c.fps);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenFlags,
    ::testing::Values(ScreenCase{{"--lang", "zh"}, true, "zh", {}, false},
                      ScreenCase{{"--lang", "ZH"}, false, "", {}, false},
                      ScreenCase{{"--lang"}, false, "", {}, false},
                      ScreenCase{{"--safe-area", "90,0,60,0"}, true, "", {90, 0, 60, 0}, false},
                      ScreenCase{{"--safe-area", "90,0,60"}, false, "", {}, false},
                      ScreenCase{{"--safe-area", "90,0,60,0,1"}, false, "", {}, false},
                      ScreenCase{{"--safe-area", "-1,0,0,0"}, false, "", {}, false},
                      ScreenCase{{"--safe-area", "0,0,2001,0"}, false, "", {}, false},
                      ScreenCase{{"--fps", "--lang", "en"}, true, "en", {}, true},
                      ScreenCase{{"--screenshot", "f.png"}, true, "", {}, false},
                      ScreenCase{{"--headless", "--screenshot", "f.png"}, false, "", {}, false},
                      ScreenCase{{"--tour", "shots"}, true, "", {}, false},
                      ScreenCase{{"--tour", "shots", "--autoplay"}, false, "", {}, false}),
    ch::test::CaseName());

}  // namespace
}  // namespace ch
