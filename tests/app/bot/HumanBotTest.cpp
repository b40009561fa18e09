/*
 * Checks the human bot by playing the first levels through the binary with several seeds, and
 * checks separately that the --bot flag picks the right bot or is refused. The play goes through
 * Run and not RecordedRun, whose folders are named by seed and level count alone and so cannot
 * tell one bot's run from another's.
 */
#include "BinaryRun.h"
#include "ParsedFlags.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

constexpr int kEasyLevels = 5;

class HumanBotSeed : public BinaryRun, public ::testing::WithParamInterface<unsigned long long> {};

// A new player, with a person's reactions and only what the screen shows, wins the first levels
// at the first try whatever the seed.
TEST_P(HumanBotSeed, WinsTheFirstLevelsWithoutALoss) {
  // The leading space matters: Command appends this straight after a quoted path, and without it
  // the flag would become part of that path.
  extraFlags = " --bot human";
  std::string output;
  const int status = Run(kEasyLevels, GetParam(), output);
  // Run returns the raw wait status, and WEXITSTATUS means something only once WIFEXITED holds.
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  const std::vector<PlayedRow> rows = RowsOf(output);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(kEasyLevels)) << output;
  for (int i = 0; i < kEasyLevels; ++i) {
    // A retry after a loss takes a row of its own with the same level number, so rows numbered 1
    // to 5 leave no room for one.
    EXPECT_EQ(rows[i].level, i + 1) << output;
    EXPECT_EQ(rows[i].result, "won") << "level " << rows[i].level << "\n" << output;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, HumanBotSeed, ::testing::Values(1ull, 2ull, 3ull, 4ull, 5ull),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

struct BotFlag {
  const char* label;
  std::vector<std::string> args;
  bool accepted;
  bool human;
};

void PrintTo(const BotFlag& c, std::ostream* os) { *os << c.label; }

class BotFlags : public ::testing::TestWithParam<BotFlag> {};

TEST_P(BotFlags, ChooseTheBotOrAreRejected) {
  const BotFlag& c = GetParam();
  const ParsedFlags parsed = ParseFlags(c.args);
  ASSERT_EQ(parsed.accepted, c.accepted);
  if (parsed.accepted) EXPECT_EQ(parsed.options.humanBot, c.human);
  else EXPECT_EQ(parsed.exitCode, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BotFlags,
    ::testing::Values(BotFlag{"PerfectByDefault", {"--headless", "--autoplay"}, true, false},
                      BotFlag{"Perfect", {"--headless", "--autoplay", "--bot", "perfect"}, true, false},
                      BotFlag{"Human", {"--headless", "--autoplay", "--bot", "human"}, true, true},
                      BotFlag{"UnknownBot", {"--headless", "--autoplay", "--bot", "robot"}, false, false},
                      BotFlag{"NoBotNamed", {"--headless", "--autoplay", "--bot"}, false, false},
                      BotFlag{"WithoutAutoplay", {"--headless", "--bot", "human"}, false, false}),
    CaseName());

}  // namespace
}  // namespace ch::test
