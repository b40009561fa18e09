/*
 * Tests the SQLite store through its file: what survives a reopen, what a flush promises, and what
 * happens to data it cannot read. Set and delete calls change memory, Flush hands the changes on
 * and returns, and the write follows later, so tests wait with WaitUntilWritten or close the store
 * before they look at the file. Most tests therefore keep the store in an inner block and open a
 * second one to check. Sql and Quoted go round the store to plant or inspect rows, and the damage
 * makers prepare files that opening must move aside.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>

#include "support/TempDir.h"
#include "backends/sqlite/SqlitePrefs.h"
#include "platform/scene/Log.h"

namespace ch::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

// Gives each test its own directory and a store path in it. No store is opened here, so a test can
// prepare the file first.
class SqlitePrefsTest : public ::testing::Test {
 protected:
  TempDir dir;
  // Built from dir, so it must stay declared after it.
  const std::string file = SqlitePrefs::FileIn(dir.path());

  // Runs SQL on the store's file directly, as another tool would.
  void Sql(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }
  // The value under `key` as SQL would write it (kind and bytes), or "" when absent.
  std::string Quoted(const std::string& key) {
    std::string quoted;
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // quote() keeps the kind visible: the number 25 comes back as 25, the text 25 as '25' and a
    // blob as X'...'. The key goes into the statement as it stands, so pass keys without quote
    // marks.
    const std::string sql = "SELECT quote(value) FROM prefs WHERE key = '" + key + "'";
    sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int, char** values, char**) {
          *static_cast<std::string*>(out) = values[0];
          // Zero tells sqlite3_exec to carry on. The callback runs only for a row found, so an
          // absent key leaves the result "".
          return 0;
        },
        &quoted, nullptr);
    sqlite3_close(db);
    return quoted;
  }
};

TEST_F(SqlitePrefsTest, FlushedValuesSurviveReopenWithTheirKinds) {
  {
    SqlitePrefs prefs(file);
    prefs.SetInt("Money", -40);
    prefs.SetString("Digits", "42");
    prefs.SetString("Nul", std::string("a\0b", 3));
    prefs.SetString("ListHats", R"({"data":[{"id":1,"name":"关卡"}]})");
    prefs.SetInt("Gone", 1);
    prefs.Flush();
    // Deleted after a flush has taken it, so the deletion itself must reach the file; otherwise
    // the key would come back on reopen.
    prefs.DeleteKey("Gone");
    prefs.Flush();
    // Flush returns before the write is done, so asking for unsaved changes at once could still
    // give true.
    prefs.WaitUntilWritten();
    EXPECT_FALSE(prefs.hasUnsavedChanges());
  }
  SqlitePrefs reopened(file);
  EXPECT_THAT(reopened.Keys(), ElementsAre("Digits", "ListHats", "Money", "Nul"));
  EXPECT_EQ(reopened.GetInt("Money"), -40);
  EXPECT_TRUE(reopened.IsInt("Money"));
  EXPECT_FALSE(reopened.IsInt("Digits"));
  EXPECT_EQ(reopened.GetString("Digits"), "42");
  EXPECT_EQ(reopened.GetString("Nul"), std::string("a\0b", 3));
  EXPECT_EQ(reopened.GetString("ListHats"), R"({"data":[{"id":1,"name":"关卡"}]})");
}

TEST_F(SqlitePrefsTest, ChangesWithoutFlushAreLostOnReopen) {
  {
    SqlitePrefs prefs(file);
    prefs.SetInt("Level", 3);
    prefs.SetInt("Money", 10);
    prefs.Flush();
    // From here an overwrite, a deletion and a new key stay unflushed; the reopened store must
    // show none of the three.
    prefs.SetInt("Level", 4);
    prefs.DeleteKey("Money");
    prefs.SetString("Hat", "7");
    EXPECT_TRUE(prefs.hasUnsavedChanges());
    EXPECT_EQ(prefs.GetInt("Level"), 4) << "reads see unflushed changes";
  }
  SqlitePrefs reopened(file);
  EXPECT_EQ(reopened.GetInt("Level"), 3);
  EXPECT_EQ(reopened.GetInt("Money"), 10);
  EXPECT_FALSE(reopened.HasKey("Hat"));
}

// Another program holds the file's write lock, as a slow or busy disk would keep the write
// waiting: the flush still returns, and the change reaches the file once the lock is gone.
TEST_F(SqlitePrefsTest, FlushReturnsWhileTheFileIsBusyAndTheChangeFollows) {
  SqlitePrefs prefs(file);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // An exclusive transaction keeps other connections from writing until the COMMIT below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  prefs.SetInt("Money", 25);
  prefs.Flush();
  EXPECT_TRUE(prefs.hasUnsavedChanges()) << "the flush returned before the write";
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  prefs.WaitUntilWritten();
  EXPECT_FALSE(prefs.hasUnsavedChanges());
  // No quote marks around it, so the value was stored as a number and not as text.
  EXPECT_EQ(Quoted("Money"), "25");
}

TEST_F(SqlitePrefsTest, EverythingFlushedIsInTheFileAfterShutdown) {
  {
    SqlitePrefs prefs(file);
    // Flushes faster than a disk may follow, so closing the store has to finish what is still
    // waiting.
    for (int round = 1; round <= 300; ++round) {
      prefs.SetInt("Money", round);
      prefs.SetString("Bonus" + std::to_string(round % 4), std::string(static_cast<std::size_t>(round), 'b'));
      // 150 % 4 is 2, so this deletes the key set on the line above, within the same flush. Round
      // 154 sets it again, which is why Bonus2 is expected at the end.
      if (round == 150) prefs.DeleteKey("Bonus2");
      prefs.Flush();
    }
    // Closing writes what was flushed and no more, so this key must be missing after reopening.
    prefs.SetInt("Unflushed", 1);
  }
  SqlitePrefs reopened(file);
  EXPECT_THAT(reopened.Keys(), ElementsAre("Bonus0", "Bonus1", "Bonus2", "Bonus3", "Money"));
  EXPECT_EQ(reopened.GetInt("Money"), 300);
  // The last four rounds cover the four keys: 297 is Bonus1, 298 Bonus2, 299 Bonus3 and 300
  // Bonus0, each text as long as its round number.
  for (int last = 297; last <= 300; ++last)
    EXPECT_EQ(reopened.GetString("Bonus" + std::to_string(last % 4)).size(), static_cast<std::size_t>(last));
}

TEST_F(SqlitePrefsTest, MakesItsDataDirectory) {
  // Neither a nor a/b exists yet, so opening the store has to create both levels.
  const std::string nested = SqlitePrefs::FileIn(dir.File("a/b"));
  {
    SqlitePrefs prefs(nested);
    prefs.SetInt("Level", 2);
    prefs.Flush();
  }
  EXPECT_EQ(SqlitePrefs(nested).GetInt("Level"), 2);
}

TEST_F(SqlitePrefsTest, RowsOfOtherKindsAreSkippedAndKept) {
  { SqlitePrefs(file).Flush(); }
  // The store opened and closed above has made the prefs table that this insert needs. Huge is an
  // integer, but too large for the 32-bit int the game reads.
  Sql("INSERT INTO prefs VALUES ('Real', 1.5), ('Blob', x'00'), ('Huge', 9999999999), ('Money', 5)");
  const int errorsBefore = Log::errorCount();
  {
    SqlitePrefs prefs(file);
    EXPECT_THAT(prefs.Keys(), ElementsAre("Money"));
    // Writes a normal key beside the odd rows, so the save runs with them in the file.
    prefs.SetInt("Money", 6);
    prefs.Flush();
  }
  EXPECT_EQ(Log::errorCount(), errorsBefore) << "skipped rows are warnings, not damage";
  EXPECT_THAT(dir.FilesStartingWith("prefs.sqlite.damaged"), IsEmpty());
  Sql("DELETE FROM prefs WHERE key = 'Money'");
  EXPECT_THAT(SqlitePrefs(file).Keys(), IsEmpty()) << "the odd rows are still in the file";
}

// A way to spoil a store: make receives the path and leaves a file there for the store to open.
struct Damage {
  const char* name;
  void (*make)(const std::string& file);
};

void NotADatabase(const std::string& file) { WriteWhole(file, "these are not the preferences you are looking for\n"); }

// A healthy SQLite file of some other program: it opens without error, but has no prefs table.
void OtherSchema(const std::string& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1)", nullptr,
               nullptr, nullptr);
  sqlite3_close(db);
}

// The table has the right name but a single column called name, so finding a prefs table is not
// enough to accept the file.
void WrongColumns(const std::string& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE prefs (name TEXT); PRAGMA user_version = 1", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// A store big enough to span many pages, cut in half as a failing disk or copy might.
void Truncated(const std::string& file) {
  {
    // About 200 KB of text. The block closes the store before the file is cut, so no write can
    // follow the cut.
    SqlitePrefs prefs(file);
    for (int i = 0; i < 200; ++i) prefs.SetString("key" + std::to_string(i), std::string(1000, 'x'));
    prefs.Flush();
  }
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
}

// Page bytes overwritten in the middle of the file.
void Scribbled(const std::string& file) {
  Truncated(file);
  std::string bytes = ReadWhole(file);
  // Starts 8 bytes into the second 4096-byte block and changes every seventh byte, so the file's
  // header stays readable and the damage shows only further in. The first one, i = 4104, gives
  // 4104 * 31 = 127224, whose low byte is 248.
  for (std::size_t i = 4096 + 8; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(i * 31);
  WriteWhole(file, bytes);
}

TEST_F(SqlitePrefsTest, DamagedFileIsMovedAsideReportedOnceAndReplaced) {
  const Damage damages[] = {
      {"not a database", &NotADatabase}, {"other schema", &OtherSchema}, {"wrong columns", &WrongColumns},
      {"truncated", &Truncated},         {"scribbled", &Scribbled},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    // A new directory for each kind of damage, so the count of files moved aside starts from zero.
    TempDir here;
    const std::string target = SqlitePrefs::FileIn(here.path());
    damage.make(target);
    // Read before the store opens, because opening moves the file away; the copy is compared byte
    // for byte below.
    const std::string damagedBytes = ReadWhole(target);
    const std::string logFile = here.File("test.log");
    Log::OpenFile(logFile);
    const int errorsBefore = Log::errorCount();
    {
      SqlitePrefs prefs(target);
      EXPECT_TRUE(prefs.isOpen());
      EXPECT_THAT(prefs.Keys(), IsEmpty());
      prefs.SetInt("Level", 5);
      prefs.Flush();
    }
    Log::OpenFile("");
    // One error for one damaged file, however many faults it has.
    EXPECT_EQ(Log::errorCount(), errorsBefore + 1);
    const auto aside = here.FilesStartingWith("prefs.sqlite.damaged-");
    ASSERT_THAT(aside, SizeIs(1));
    const std::string log = ReadWhole(logFile);
    EXPECT_THAT(log, HasSubstr("preferences file " + target + " is damaged: "));
    EXPECT_THAT(log, HasSubstr("moved it to " + here.File(aside[0])));
    EXPECT_THAT(aside[0], ::testing::MatchesRegex(R"(prefs\.sqlite\.damaged-[0-9]{8}-[0-9]{6})"));
    EXPECT_EQ(ReadWhole(here.File(aside[0])), damagedBytes) << "the damaged file is kept as it was";
    EXPECT_EQ(SqlitePrefs(target).GetInt("Level"), 5) << "the fresh store works";
    // The line above opened the store once more; the same count shows that the replacement file
    // was not reported too.
    EXPECT_EQ(Log::errorCount(), errorsBefore + 1);
  }
}

struct OtherKind {
  const char* label;
  const char* value;  // an SQL literal of a kind the game does not read
};

// The fixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class OtherKindTest : public SqlitePrefsTest, public ::testing::WithParamInterface<OtherKind> {};

// The value is renamed to its .damaged key at open, before the game can store over its key, with
// one warning; a copy kept aside earlier is left as it is.
TEST_P(OtherKindTest, IsKeptAsideBeforeAnythingOverwritesIt) {
  // Opens and closes a store so that the prefs table exists for the insert below.
  SqlitePrefs(file).Flush();
  const std::string value = GetParam().value;
  // Money.damaged is already taken by an older copy, so the value set aside now has to use the
  // next name, Money.damaged.2.
  Sql("INSERT INTO prefs VALUES ('Money', " + value + "), ('Money.damaged', 'older'), ('Level', 3)");
  // Taken before the store opens, to show later that the renamed value kept its kind and bytes.
  const std::string stored = Quoted("Money");
  ::testing::internal::CaptureStderr();
  {
    SqlitePrefs prefs(file);
    EXPECT_FALSE(prefs.HasKey("Money"));
    EXPECT_TRUE(prefs.HasKey("Money.damaged.2"));
    EXPECT_EQ(prefs.GetInt("Level"), 3);
    // Stores over the original key, which must not touch the copy set aside at open.
    prefs.SetInt("Money", 0);
    prefs.Flush();
  }
  SqlitePrefs reopened(file);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(reopened.GetInt("Money", -1), 0);
  EXPECT_EQ(Quoted("Money.damaged.2"), stored);
  EXPECT_EQ(reopened.GetString("Money.damaged"), "older");
  // The second open finds a plain number under Money, so it must not set anything aside again.
  EXPECT_EQ(Quoted("Money.damaged.3"), "");
  EXPECT_THAT(log, HasSubstr("kept it aside under \"Money.damaged.2\""));
  // The first line break is also the last character, so there is one line. An empty log would pass
  // as well, since npos equals size() - 1 there, but the check above rules that out.
  EXPECT_EQ(log.find('\n'), log.size() - 1) << "one warning over both opens: " << log;
}

// The first two lie just outside the 32-bit range, whose limits are -2147483648 and 2147483647;
// the second misses by one. They are valid SQLite integers, so the range has to be checked apart
// from the column's type.
INSTANTIATE_TEST_SUITE_P(Kinds, OtherKindTest,
                         ::testing::Values(OtherKind{"Beyond32Bits", "3000000000"},
                                           OtherKind{"Below32Bits", "-2147483649"},
                                           OtherKind{"Largest64Bits", "9223372036854775807"},
                                           OtherKind{"Real", "2.5"}, OtherKind{"HugeReal", "1e308"},
                                           OtherKind{"Blob", "x'7b2264617461223a5b5d7d'"},
                                           OtherKind{"EmptyBlob", "x''"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SqlitePrefsTest, SecondDamageInOneSecondGetsItsOwnName) {
  // Each pass spoils the file, opens it and closes the store again. The time in the moved file's
  // name has whole seconds, so two quick passes need something more to keep the first copy from
  // being replaced.
  for (int i = 0; i < 2; ++i) {
    NotADatabase(file);
    SqlitePrefs prefs(file);
  }
  EXPECT_THAT(dir.FilesStartingWith("prefs.sqlite.damaged-"), SizeIs(2));
}

TEST_F(SqlitePrefsTest, UnopenableFileIsReportedAndNothingIsSaved) {
  // A directory cannot be opened as a database, yet it is not a damaged store either, so it must
  // be left in place.
  std::filesystem::create_directory(file);  // a directory where the file should be
  const int errorsBefore = Log::errorCount();
  SqlitePrefs prefs(file);
  EXPECT_EQ(Log::errorCount(), errorsBefore + 1);
  EXPECT_FALSE(prefs.isOpen());
  prefs.SetInt("Level", 2);
  prefs.Flush();
  EXPECT_EQ(prefs.GetInt("Level"), 2) << "play goes on in memory";
  // The flush had nowhere to write, so the change still counts as unsaved.
  EXPECT_TRUE(prefs.hasUnsavedChanges());
  EXPECT_TRUE(std::filesystem::is_directory(file)) << "nothing was moved or deleted";
  EXPECT_THAT(dir.FilesStartingWith("prefs.sqlite.damaged"), IsEmpty());
}

}  // namespace
}  // namespace ch::test
