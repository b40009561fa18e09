/*
 * Runs the prefs command in process through a table of steps on one temporary data directory. The
 * steps share its store, so each expectation rests on the writes before it and their order
 * matters. The exit codes fall into three groups: 0 for success, 1 for a key that is not there, 2
 * for a malformed command or number.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "support/TempDir.h"
#include "app/PrefsCommand.h"
#include "backends/sqlite/SqlitePrefs.h"

namespace ch::test {
namespace {

using ::testing::HasSubstr;

// The output is compared whole, the error stream only by a part of its text.
struct Step {
  std::vector<std::string> args;
  int exitCode;
  std::string out;
  std::string errPart;  // empty: nothing on the error stream
};

// One session of a tester editing a store, command after command against the same directory.
TEST(PrefsCommand, EditsTheStoreOfTheDataDirectory) {
  const std::string usage = "usage: crewhunt prefs list | get KEY | set KEY TEXT | set-int KEY N | delete KEY";
  // The four refused set-int values leave Money at 250, as the get after them shows; 2147483648 is
  // one more than a 32-bit int holds. A later set turns the same key from int to text.
  const Step steps[] = {
      {{"list"}, 0, "", ""},
      {{"get", "Money"}, 1, "", "no preference named \"Money\""},
      {{"set-int", "Money", "250"}, 0, "", ""},
      {{"set-int", "Level", "-3"}, 0, "", ""},
      {{"set", "Rated", "Rated"}, 0, "", ""},
      {{"set", "Digits", "12"}, 0, "", ""},
      {{"set", "Spaced", "two words, 关卡"}, 0, "", ""},
      {{"get", "Money"}, 0, "250\n", ""},
      {{"get", "Spaced"}, 0, "two words, 关卡\n", ""},
      {{"list"}, 0, "Digits\ttext\t12\nLevel\tint\t-3\nMoney\tint\t250\nRated\ttext\tRated\nSpaced\ttext\ttwo words, 关卡\n", ""},
      {{"set-int", "Money", "1.5"}, 2, "", "set-int: \"1.5\" is not an integer"},
      {{"set-int", "Money", "12abc"}, 2, "", "is not an integer"},
      {{"set-int", "Money", ""}, 2, "", "is not an integer"},
      {{"set-int", "Money", "2147483648"}, 2, "", "is not an integer"},
      {{"get", "Money"}, 0, "250\n", ""},
      {{"set", "Money", "rich"}, 0, "", ""},
      {{"list"}, 0, "Digits\ttext\t12\nLevel\tint\t-3\nMoney\ttext\trich\nRated\ttext\tRated\nSpaced\ttext\ttwo words, 关卡\n", ""},
      {{"delete", "Rated"}, 0, "", ""},
      {{"delete", "Rated"}, 1, "", "no preference named \"Rated\""},
      {{"get", "Rated"}, 1, "", "no preference named \"Rated\""},
      {{}, 2, "", usage},
      {{"show"}, 2, "", usage},
      {{"get"}, 2, "", usage},
      {{"set", "Money"}, 2, "", usage},
      {{"list", "extra"}, 2, "", usage},
  };
  TempDir dir;
  for (const Step& step : steps) {
    std::ostringstream out;
    std::ostringstream err;
    const std::string invocation = ::testing::PrintToString(step.args);
    EXPECT_EQ(RunPrefsCommand(step.args, dir.path().string(), out, err), step.exitCode) << invocation;
    EXPECT_EQ(out.str(), step.out) << invocation;
    if (step.errPart.empty()) {
      EXPECT_EQ(err.str(), "") << invocation;
    } else {
      EXPECT_THAT(err.str(), HasSubstr(step.errPart)) << invocation;
    }
  }
  // Opens the file anew, past the command, so the check sees what was stored and not what was
  // printed.
  SqlitePrefs prefs(SqlitePrefs::FileIn(dir.path().string()));
  EXPECT_EQ(prefs.GetInt("Level"), -3) << "the command's changes were flushed";
  EXPECT_FALSE(prefs.HasKey("Rated"));
}

}  // namespace
}  // namespace ch::test
