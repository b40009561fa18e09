/*
 * Checks the text tables in the content directory against each other and against the keys the game
 * uses, then how Strings picks a language. KeysOf reads a table's keys and KeysUsed scans content
 * and source files for the keys they name; the EveryTable tests compare the two for each language
 * found. The runtime tests share the static language setting of Strings, and the locale tests
 * change the process environment.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/strings.h"
#include "support/CaseName.h"
#include "support/RuntimeHarness.h"

namespace ch::test {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Gives the keys as a set, so two tables compare equal whatever the order of their lines. The
// checks in here do not stop the test: a failed read or an empty text is reported and the keys
// found are still returned.
std::set<std::string> KeysOf(const std::string& code) {
  Entries entries;
  std::string error;
  EXPECT_TRUE(Strings::ReadTable(CH_CONTENT_DIR, code, entries, error)) << error;
  std::set<std::string> keys;
  for (const auto& [key, text] : entries) {
    EXPECT_FALSE(text.empty()) << code << ": " << key;
    keys.insert(key);
  }
  return keys;
}

// A file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every key a scene or template names ("key", "contentKey") and every key the code asks for.
std::set<std::string> KeysUsed() {
  std::set<std::string> used;
  const std::regex inContent(R"re("(?:key|contentKey)"\s*:\s*"([a-z0-9_]+)")re");
  // Group 1 takes a literal first argument, as in Strings::Get("victory"); group 2 takes a
  // returned literal starting with ad_toast_. A key passed as a variable is not found.
  const std::regex inCode(R"re((?:Strings::Get|Strings::Format|ShowNote)\("([a-z0-9_]+)"|return "((?:ad_toast)_[a-z_]+)")re");
  auto collect = [&](const std::filesystem::path& root, const std::regex& pattern, const char* extension) {
    // Throws if the directory does not exist.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (entry.path().extension() != extension) continue;
      // Needs a name: the regex iterators point into this string for as long as the loop runs.
      const std::string text = ReadFile(entry.path());
      for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        used.insert((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
    }
  };
  collect(std::filesystem::path(CH_CONTENT_DIR) / "scenes", inContent, ".json");
  collect(std::filesystem::path(CH_CONTENT_DIR) / "templates", inContent, ".json");
  // Expects `src` beside the content directory. CH_CONTENT_DIR must not end in a slash, or
  // parent_path() would give that directory itself.
  collect(std::filesystem::path(CH_CONTENT_DIR).parent_path() / "src", inCode, ".cpp");
  return used;
}

class EveryTable : public ::testing::TestWithParam<std::string> {};

// Fails for a missing key as well as for one the English table lacks.
TEST_P(EveryTable, HoldsTheSameKeysAsTheEnglishOne) {
  EXPECT_EQ(KeysOf(GetParam()), KeysOf(Strings::kFallback));
}

TEST_P(EveryTable, HoldsEveryKeyTheGameUses) {
  const std::set<std::string> keys = KeysOf(GetParam());
  const std::set<std::string> used = KeysUsed();
  // Guards the loop below, which would pass without checking anything if the patterns matched
  // nothing.
  EXPECT_GT(used.size(), 30u) << "the scan finds the keys in use";
  for (const std::string& key : used) EXPECT_TRUE(keys.count(key)) << GetParam() << " has no text for " << key;
}

// The languages are read from the content directory, so a new table gets both tests without a
// change here.
INSTANTIATE_TEST_SUITE_P(Languages, EveryTable, ::testing::ValuesIn(Strings::Languages(CH_CONTENT_DIR)), CaseName{});

TEST(Strings, ShipsEnglishAndChinese) {
  EXPECT_EQ(Strings::Languages(CH_CONTENT_DIR), (std::vector<std::string>{"en", "zh"}));
}

class StringsInARuntime : public ::testing::Test, public RuntimeHarness {
 protected:
  void SetUp() override { StartRuntime({CH_CONTENT_DIR, 1}); }
  // The language outlives the runtime of a single test, so it is put back for the tests that
  // follow.
  void TearDown() override { Strings::SetLanguage(Strings::kFallback); }
};

TEST_F(StringsInARuntime, TheLevelLabelReadsInTheChosenLanguage) {
  Strings::SetLanguage("en");
  EXPECT_EQ(Strings::Format("level_label", "12"), "Level 12");
  Strings::SetLanguage("zh");
  EXPECT_EQ(Strings::Format("level_label", "12"), "关卡12");
  EXPECT_EQ(Strings::language(), "zh");
}

TEST_F(StringsInARuntime, ALanguageWithoutATableReadsInEnglish) {
  Strings::SetLanguage("fr");
  EXPECT_EQ(Strings::Get("victory"), "Victory");
  // The language in use is reported, not the one asked for.
  EXPECT_EQ(Strings::language(), "en");
}

TEST_F(StringsInARuntime, AnUnknownKeyReadsAsItself) { EXPECT_EQ(Strings::Get("no_such_key"), "no_such_key"); }

// A null pointer stands for a variable that is not set.
struct LocaleCase {
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
  const char* expected;
};

// GoogleTest finds this by argument type to print a case; nulls are replaced because streaming a
// null char pointer is undefined.
void PrintTo(const LocaleCase& c, std::ostream* out) {
  *out << (c.lcAll ? c.lcAll : "none") << " " << (c.lcMessages ? c.lcMessages : "none") << " " << (c.lang ? c.lang : "none");
}

class SystemLocale : public ::testing::TestWithParam<LocaleCase> {
 protected:
  static void Put(const char* name, const char* value) {
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
};

// Sets or clears all three variables, so nothing from an earlier case or the machine's own locale
// can leak in.
TEST_P(SystemLocale, GivesTheLanguage) {
  const LocaleCase& c = GetParam();
  Put("LC_ALL", c.lcAll);
  Put("LC_MESSAGES", c.lcMessages);
  Put("LANG", c.lang);
  EXPECT_EQ(Strings::SystemLanguage(), c.expected);
}

// LC_ALL outranks LC_MESSAGES, which outranks LANG. The part before the underscore is the
// language, so "de_DE@euro" gives "de" although no German table ships. "C" and no setting at all
// give "en".
INSTANTIATE_TEST_SUITE_P(Variables, SystemLocale,
                         ::testing::Values(LocaleCase{nullptr, nullptr, "zh_CN.UTF-8", "zh"},
                                           LocaleCase{nullptr, nullptr, "en_GB.UTF-8", "en"},
                                           LocaleCase{"zh_TW", nullptr, "en_US.UTF-8", "zh"},
                                           LocaleCase{nullptr, "de_DE@euro", "zh_CN", "de"},
                                           LocaleCase{nullptr, nullptr, "C", "en"},
                                           LocaleCase{nullptr, nullptr, nullptr, "en"}),
                         CaseName{});

}  // namespace
}  // namespace ch::test
