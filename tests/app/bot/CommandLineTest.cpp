#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "support/CaseName.h"
#include "ParsedFlags.h"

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
  const test::ParsedFlags parsed = test::ParseFlags(c.args);
  const bool accepted = parsed.accepted;
  const int exitCode = parsed.exitCode;
  const CommandLine& options = parsed.options;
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
  const test::ParsedFlags parsed = test::ParseFlags(c.args);
  const bool accepted = parsed.accepted;
  const int exitCode = parsed.exitCode;
  const CommandLine& options = parsed.options;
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

struct NumberCase {
  const char* label;
  std::vector<std::string> args;
  const char* named;  // the flag the one message names; nullptr when accepted
};

class NumberFlags : public ::testing::TestWithParam<NumberCase> {};

// A number outside a flag's range stops with exit 2 and one line naming the flag and its range.
TEST_P(NumberFlags, OutsideTheirRangeExitWithOneMessage) {
  const NumberCase& c = GetParam();
  const test::ParsedFlags parsed = test::ParseFlags(c.args);
  const bool accepted = parsed.accepted;
  const int exitCode = parsed.exitCode;
  const std::string& message = parsed.message;
  ASSERT_EQ(accepted, c.named == nullptr) << message;
  if (accepted) {
    EXPECT_EQ(message, "");
    return;
  }
  EXPECT_EQ(exitCode, 2);
  EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
  EXPECT_EQ(message.rfind(std::string("crewhunt: ") + c.named + " ", 0), 0u) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFlags,
    ::testing::Values(NumberCase{"SecondsNan", {"--seconds", "nan"}, "--seconds"},
                      NumberCase{"SecondsMinusNan", {"--seconds", "-nan"}, "--seconds"},
                      NumberCase{"SecondsInf", {"--seconds", "inf"}, "--seconds"},
                      NumberCase{"SecondsInfinity", {"--seconds", "infinity"}, "--seconds"},
                      NumberCase{"SecondsHuge", {"--seconds", "1e30"}, "--seconds"},
                      NumberCase{"SecondsBeyondFloat", {"--seconds", "1e40"}, "--seconds"},
                      NumberCase{"SecondsOverADay", {"--seconds", "86401"}, "--seconds"},
                      NumberCase{"SecondsZero", {"--seconds", "0"}, "--seconds"},
                      NumberCase{"SecondsTiny", {"--seconds", "1e-50"}, "--seconds"},
                      NumberCase{"SecondsHex", {"--seconds", "0x10"}, "--seconds"},
                      NumberCase{"SecondsADay", {"--seconds", "86400"}, nullptr},
                      NumberCase{"SecondsFraction", {"--seconds", "0.5"}, nullptr},
                      NumberCase{"SeedLargest", {"--seed", "18446744073709551615"}, nullptr},
                      NumberCase{"SeedZero", {"--seed", "0"}, nullptr},
                      NumberCase{"SeedBeyond64Bits", {"--seed", "18446744073709551616"}, "--seed"},
                      NumberCase{"SeedFarBeyond", {"--seed", "340282366920938463463374607431768211456"}, "--seed"},
                      NumberCase{"SeedNegative", {"--seed", "-1"}, "--seed"},
                      NumberCase{"SeedPlus", {"--seed", "+1"}, "--seed"},
                      NumberCase{"SeedSpace", {"--seed", " 1"}, "--seed"},
                      NumberCase{"SeedEmpty", {"--seed", ""}, "--seed"},
                      NumberCase{"LevelsMost", {"--autoplay", "--levels", "1000000"}, nullptr},
                      NumberCase{"LevelsTooMany", {"--autoplay", "--levels", "1000001"}, "--levels"},
                      NumberCase{"LevelsBeyondInt", {"--autoplay", "--levels", "2147483648"}, "--levels"},
                      NumberCase{"LevelsFraction", {"--autoplay", "--levels", "1.5"}, "--levels"}),
    [](const auto& info) { return std::string(info.param.label); });

// --help states the range of every flag that takes a number.
TEST(Usage, StatesTheRangeOfEveryNumber) {
  const std::string usage = CommandLine::Usage();
  for (const char* range : {"1 to 1000000", "more than 0 and at most 86400", "0 to 18446744073709551615"})
    EXPECT_NE(usage.find(range), std::string::npos) << range;
}

}  // namespace
}  // namespace ch
