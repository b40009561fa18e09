// The real binary on bad stored values, flags and settings: it plays on with one message or stops
// with one, never by a signal, and the preferences file keeps every value it held.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <map>

#include "BinaryRun.h"
#include "ContentFolder.h"

namespace ch::test {
namespace {

// Every row of the preferences file: key to its value as SQL quotes it (kind and bytes).
std::map<std::string, std::string> Rows(const fs::path& file) {
  std::map<std::string, std::string> rows;
  sqlite3* db = nullptr;
  // Opened read-only, so looking at the file can neither create nor change it.
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  // The C callback cannot capture, so the map travels through the void pointer. quote() turns an
  // SQL NULL into the text NULL, so values[1] can always become a string.
  sqlite3_exec(
      db, "SELECT key, quote(value) FROM prefs",
      [](void* out, int, char** values, char**) {
        (*static_cast<std::map<std::string, std::string>*>(out))[values[0]] = values[1];
        // Any other result would make sqlite3_exec stop after this row.
        return 0;
      },
      &rows, nullptr);
  sqlite3_close(db);
  return rows;
}

// Prepares the store before the binary runs: two ordinary rows as witnesses and the one under
// test. It returns void because ASSERT_EQ can only be used in such a function.
void Store(const fs::path& file, const std::string& key, const std::string& literal) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // The value column has no declared type, so SQLite keeps an integer, real, text or blob as it
  // was given. The literal is pasted in unchanged, and its own quotes or x prefix decide the kind.
  const std::string sql =
      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL); PRAGMA user_version = 1;"
      "INSERT OR REPLACE INTO prefs VALUES ('Rated', 1), ('Hat', 2), ('" + key + "', " + literal + ")";
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

int LinesNaming(const std::string& output, const std::string& text) {
  int lines = 0;
  std::istringstream in(output);
  // Each comparison adds 0 or 1, so a line that holds the text twice still counts once.
  for (std::string line; std::getline(in, line);) lines += line.find(text) != std::string::npos;
  return lines;
}

struct StoredCase {
  const char* label;
  const char* key;
  const char* literal;  // the stored value as an SQL literal
};

class BadStoredValue : public BinaryRun, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(BadStoredValue, PlaysOnWithOneMessageAndKeepsTheValueAside) {
  const StoredCase& c = GetParam();
  const fs::path file = dataDir / "prefs.sqlite";
  Store(file, c.key, c.literal);
  // Has to be read before the run, as the checks below compare the stored rows with it.
  const std::map<std::string, std::string> before = Rows(file);
  std::string output;
  const int status = Run(1, 1, output);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  // The quotes belong to the searched text: "Money" with both of them does not match
  // "Money.damaged".
  EXPECT_EQ(LinesNaming(output, std::string("\"") + c.key + "\""), 1) << output;
  const std::map<std::string, std::string> after = Rows(file);
  // Both sides are in quoted form, so the kept copy must match in kind as well as in content: the
  // text '5' and the number 5 differ. A missing row makes at() throw, which fails the test.
  EXPECT_EQ(after.at(std::string(c.key) + ".damaged"), before.at(c.key));
  EXPECT_EQ(after.at("Rated"), before.at("Rated"));
  EXPECT_EQ(after.at("Hat"), before.at("Hat"));
  // Read in every case, also when another key is the damaged one, so each run must leave a Money
  // row. stoi throws on quoted text such as 'lots'.
  const int money = std::stoi(after.at("Money"));
  EXPECT_GE(money, 0);
  EXPECT_LE(money, 999999999);
}

// 3000000000 fits SQLite's 64-bit integers but not a 32-bit int. In the last case the JSON is well
// formed and only numAdsWatched, the smallest 32-bit int, is out of the ordinary.
INSTANTIATE_TEST_SUITE_P(
    Values, BadStoredValue,
    ::testing::Values(StoredCase{"MoneyLargestInt", "Money", "2147483647"},
                      StoredCase{"MoneyBeyond32Bits", "Money", "3000000000"},
                      StoredCase{"MoneyReal", "Money", "2.5"},
                      StoredCase{"MoneyText", "Money", "'lots'"},
                      StoredCase{"BonusLargestInt", "Bonus", "2147483647"},
                      StoredCase{"LevelZero", "Level", "0"},
                      StoredCase{"ListHatsBlob", "ListHats", "x'7b2264617461223a5b5d7d'"},
                      StoredCase{"ListHatsWatchedSmallestInt", "ListHats",
                                 "'{\"data\":[{\"id\":1,\"name\":\"Cap\",\"unlocked\":false,\"price\":100,"
                                 "\"numAds\":1,\"numAdsWatched\":-2147483648}]}'"}),
    [](const auto& info) { return std::string(info.param.label); });

struct FlagRun {
  const char* label;
  const char* flags;
};

class BadFlag : public BinaryRun, public ::testing::WithParamInterface<FlagRun> {};

TEST_P(BadFlag, StopsWithExitTwoAndOneLine) {
  const fs::path out = dataDir / "output.txt";
  // The paths are quoted but the flags are not, so the shell splits "--seconds nan" into two
  // arguments. The 2>&1 must follow the redirection to the file, or the error stream would not
  // land there.
  const std::string command = std::string("'") + CH_BINARY + "' --headless " + GetParam().flags + " --data-dir '" +
                              dataDir.string() + "' > '" + out.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  const std::string output = ReadText(out);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 2) << output;
  // The first line break must also be the last character. Two lines of one letter each fail, with
  // the break found at 1 and expected at 3.
  EXPECT_EQ(output.find('\n'), output.size() - 1) << output;
}

// 1e30 is a finite double, so it tests the range and not the parsing. 18446744073709551616 is 2 to
// the power of 64, one more than an unsigned 64-bit number holds.
INSTANTIATE_TEST_SUITE_P(Flags, BadFlag,
                         ::testing::Values(FlagRun{"SecondsNan", "--seconds nan"}, FlagRun{"SecondsInf", "--seconds inf"},
                                           FlagRun{"SecondsHuge", "--seconds 1e30"},
                                           FlagRun{"SeedBeyond64Bits", "--seed 18446744073709551616"}),
                         [](const auto& info) { return std::string(info.param.label); });

class BadSettings : public BinaryRun {};

// The app key written as a number stops the start with one message that never shows it.
TEST_F(BadSettings, AnAppKeyOfAnotherTypeStopsWithOneMessageWithoutTheKey) {
  contentDir = dataDir / "content";
  ContentFolder content(contentDir);
  // A stream opened on a link writes to the link's target, so the entry is removed first and a new
  // file takes its place.
  fs::remove(contentDir / "settings.json");
  std::ofstream(contentDir / "settings.json")
      << R"({"adAppKey": 73519024, "storePage": "https://example.com/a", "privacyPage": "https://example.com/p"})";
  std::string output;
  const int status = Run(1, 1, output);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_NE(WEXITSTATUS(status), 0) << output;
  EXPECT_EQ(LinesNaming(output, "adAppKey"), 1) << output;
  EXPECT_EQ(output.find("73519024"), std::string::npos) << output;
}

}  // namespace
}  // namespace ch::test
