/*
 * Feeds whole argument lists to the command-line parser and checks either the values an accepted
 * list sets or the way a refused one ends. Each row of the case table carries its arguments, the
 * expected verdict and the expected values, and one parameterised body reads them all, so a new
 * spelling of a flag needs only a new row. The body sees the parser through test::ParseFlags,
 * which hands back the verdict, message, exit code and options. A last test holds the usage text
 * to the same numeric limits that the rows probe.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "ParsedFlags.h"

namespace ch {
namespace {

// What an accepted command line sets; everything else keeps its default.
struct Parsed {
  bool autoplay = false;
  // A row that leaves this alone still checks it: plain --headless must come back with one level
  // and autoplay off.
  int levels = 1;
  std::string language;
  // All zeros stand for no safe area, because the test reads an unset option as four zeros before
  // comparing.
  std::array<int, 4> insets{};
  bool fps = false;
};

struct FlagCase {
  const char* label;
  std::vector<std::string> args;
  bool accepted;
  const char* named = nullptr;  // refused: the flag its one message names (nullptr: not asserted)
  // Read for accepted rows only. It has no member for seconds, seed, screenshot or tour, so the
  // accepted rows of those flags check the verdict, the silence and the defaults of the members
  // here.
  Parsed parsed = {};
};

class Flags : public ::testing::TestWithParam<FlagCase> {};

// An accepted command line prints nothing and sets what it says; a refused one exits with 2, a
// number outside its flag's range with one line naming the flag and its range.
TEST_P(Flags, AreReadOrRefusedWithExitTwo) {
  const FlagCase& c = GetParam();
  const test::ParsedFlags parsed = test::ParseFlags(c.args);
  const std::string& message = parsed.message;
  // A wrong verdict has to stop the test, since the two halves below each make sense for one
  // verdict only.
  ASSERT_EQ(parsed.accepted, c.accepted) << message;
  if (!parsed.accepted) {
    EXPECT_EQ(parsed.exitCode, 2);
    if (!c.named) return;
    // The first newline must also be the last character, which makes the message exactly one line.
    // With an empty message both sides wrap to npos and agree, and it is the prefix check below
    // that fails.
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
    // Searching backwards from position 0 can match only at the start. The space after the name
    // keeps a longer flag that begins the same way from passing.
    EXPECT_EQ(message.rfind(std::string("crewhunt: ") + c.named + " ", 0), 0u) << message;
    return;
  }
  EXPECT_EQ(message, "");
  const CommandLine& options = parsed.options;
  // All five options are compared for each accepted row, so a flag that also changes another of
  // them fails its row.
  EXPECT_EQ(options.autoplay, c.parsed.autoplay);
  EXPECT_EQ(options.levels, c.parsed.levels);
  EXPECT_EQ(options.language, c.parsed.language);
  EXPECT_EQ(options.safeArea.value_or(std::array<int, 4>{}), c.parsed.insets);
  EXPECT_EQ(options.fps, c.parsed.fps);
}

constexpr Parsed kAutoplay{.autoplay = true};

// Limits are tested from both sides: 1000000 levels pass and 1000001 fail, 86400 seconds pass and
// 86401 fail, 18446744073709551615 passes as a seed and one more fails. Values too large or too
// small for their type have rows too, such as 2147483648 for a 32-bit int, or 1e40 and 1e-50 for a
// float. The labels become test names, so they must be unique and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Cases, Flags,
    ::testing::Values(
        // autoplay and its level count
        FlagCase{"Headless", {"--headless"}, true},
        FlagCase{"HeadlessAutoplay", {"--headless", "--autoplay"}, true, nullptr, kAutoplay},
        FlagCase{"FortyLevels", {"--headless", "--autoplay", "--levels", "40"}, true, nullptr, {.autoplay = true, .levels = 40}},
        FlagCase{"LevelsBeforeAutoplay", {"--levels", "3", "--autoplay"}, true, nullptr, {.autoplay = true, .levels = 3}},
        FlagCase{"LevelsWithoutAutoplay", {"--headless", "--levels", "3"}, false},
        FlagCase{"LevelsZero", {"--autoplay", "--levels", "0"}, false},
        FlagCase{"LevelsNegative", {"--autoplay", "--levels", "-2"}, false},
        FlagCase{"LevelsInWords", {"--autoplay", "--levels", "three"}, false},
        FlagCase{"LevelsWithoutNumber", {"--autoplay", "--levels"}, false},
        FlagCase{"LevelsMost", {"--autoplay", "--levels", "1000000"}, true, nullptr, {.autoplay = true, .levels = 1000000}},
        FlagCase{"LevelsTooMany", {"--autoplay", "--levels", "1000001"}, false, "--levels"},
        FlagCase{"LevelsBeyondInt", {"--autoplay", "--levels", "2147483648"}, false, "--levels"},
        FlagCase{"LevelsFraction", {"--autoplay", "--levels", "1.5"}, false, "--levels"},
        // the screen: language, safe area, overlay, screenshot, tour
        FlagCase{"LangZh", {"--lang", "zh"}, true, nullptr, {.language = "zh"}},
        FlagCase{"LangUpperCase", {"--lang", "ZH"}, false},
        FlagCase{"LangWithoutName", {"--lang"}, false},
        FlagCase{"SafeArea", {"--safe-area", "90,0,60,0"}, true, nullptr, {.insets = {90, 0, 60, 0}}},
        FlagCase{"SafeAreaThreeInsets", {"--safe-area", "90,0,60"}, false},
        FlagCase{"SafeAreaFiveInsets", {"--safe-area", "90,0,60,0,1"}, false},
        FlagCase{"SafeAreaNegative", {"--safe-area", "-1,0,0,0"}, false},
        FlagCase{"SafeAreaWiderThanAScreen", {"--safe-area", "0,0,2001,0"}, false},
        FlagCase{"FpsAndLang", {"--fps", "--lang", "en"}, true, nullptr, {.language = "en", .fps = true}},
        FlagCase{"Screenshot", {"--screenshot", "f.png"}, true},
        FlagCase{"ScreenshotHeadless", {"--headless", "--screenshot", "f.png"}, false},
        FlagCase{"Tour", {"--tour", "shots"}, true},
        FlagCase{"TourWithAutoplay", {"--tour", "shots", "--autoplay"}, false},
        // game seconds
        FlagCase{"SecondsNan", {"--seconds", "nan"}, false, "--seconds"},
        FlagCase{"SecondsMinusNan", {"--seconds", "-nan"}, false, "--seconds"},
        FlagCase{"SecondsInf", {"--seconds", "inf"}, false, "--seconds"},
        FlagCase{"SecondsInfinity", {"--seconds", "infinity"}, false, "--seconds"},
        FlagCase{"SecondsHuge", {"--seconds", "1e30"}, false, "--seconds"},
        FlagCase{"SecondsBeyondFloat", {"--seconds", "1e40"}, false, "--seconds"},
        FlagCase{"SecondsOverADay", {"--seconds", "86401"}, false, "--seconds"},
        FlagCase{"SecondsZero", {"--seconds", "0"}, false, "--seconds"},
        FlagCase{"SecondsTiny", {"--seconds", "1e-50"}, false, "--seconds"},
        FlagCase{"SecondsHex", {"--seconds", "0x10"}, false, "--seconds"},
        FlagCase{"SecondsADay", {"--seconds", "86400"}, true},
        FlagCase{"SecondsFraction", {"--seconds", "0.5"}, true},
        // the seed
        FlagCase{"SeedLargest", {"--seed", "18446744073709551615"}, true},
        FlagCase{"SeedZero", {"--seed", "0"}, true},
        FlagCase{"SeedBeyond64Bits", {"--seed", "18446744073709551616"}, false, "--seed"},
        FlagCase{"SeedFarBeyond", {"--seed", "340282366920938463463374607431768211456"}, false, "--seed"},
        FlagCase{"SeedNegative", {"--seed", "-1"}, false, "--seed"},
        FlagCase{"SeedPlus", {"--seed", "+1"}, false, "--seed"},
        FlagCase{"SeedSpace", {"--seed", " 1"}, false, "--seed"},
        FlagCase{"SeedEmpty", {"--seed", ""}, false, "--seed"}),
    [](const auto& info) { return std::string(info.param.label); });

// --help states the range of every flag that takes a number.
TEST(Usage, StatesTheRangeOfEveryNumber) {
  const std::string usage = CommandLine::Usage();
  // The phrases are matched word for word, so a changed limit means changing the help text, this
  // list and the boundary rows together.
  for (const char* range : {"1 to 1000000", "more than 0 and at most 86400", "0 to 18446744073709551615"})
    EXPECT_NE(usage.find(range), std::string::npos) << range;
}

}  // namespace
}  // namespace ch
