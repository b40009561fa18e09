/*
 * Holds the SQLite store and the in-memory store to one set of expectations. The suite is typed by
 * maker: each test gets a new fixture, whose maker builds an empty store that the test uses
 * through the Prefs interface alone. A further store joins by adding its maker to the type list.
 */
#include <gmock/gmock.h>

#include <climits>
#include <memory>

#include "support/TempDir.h"
#include "backends/headless/MemoryPrefs.h"
#include "backends/sqlite/SqlitePrefs.h"

namespace ch::test {
namespace {

using ::testing::ElementsAre;

// Every store behaves the same to the game; each maker provides one fresh store.
struct SqliteMaker {
  TempDir dir;
  std::unique_ptr<Prefs> Make() { return std::make_unique<SqlitePrefs>(SqlitePrefs::FileIn(dir.path())); }
};
struct MemoryMaker {
  std::unique_ptr<Prefs> Make() { return std::make_unique<MemoryPrefs>(); }
};

template <class Maker>
class PrefsContract : public ::testing::Test {
 protected:
  // Must stay above prefs: members are built in order and destroyed in reverse, so the maker's
  // directory exists before the store opens and until it has closed.
  Maker maker;
  std::unique_ptr<Prefs> prefs = maker.Make();
};

using Makers = ::testing::Types<SqliteMaker, MemoryMaker>;
TYPED_TEST_SUITE(PrefsContract, Makers);

struct Stored {
  std::string key;
  bool isInt;
  int number;
  std::string text;
};

// Edge values: both int limits, digits stored as text, an empty text, an empty key, non-ASCII text
// and a text with a zero byte inside. That last one gives its length, 3, because building it from
// the literal alone would stop at "a".
const Stored kValues[] = {
    {"Money", true, 120, ""},        {"Level", true, INT_MIN, ""},   {"Bonus", true, INT_MAX, ""},
    {"Rated", false, 0, "Rated"},    {"Digits", false, 0, "42"},     {"Empty", false, 0, ""},
    {"", false, 0, "empty key"},     {"关卡", false, 0, "关卡 1"},   {"Nul", false, 0, std::string("a\0b", 3)},
};

TYPED_TEST(PrefsContract, ValuesKeepTheirKind) {
  Prefs& prefs = *this->prefs;
  for (const Stored& s : kValues) {
    if (s.isInt) {
      prefs.SetInt(s.key, s.number);
    } else {
      prefs.SetString(s.key, s.text);
    }
  }
  for (const Stored& s : kValues) {
    EXPECT_TRUE(prefs.HasKey(s.key)) << s.key;
    EXPECT_EQ(prefs.IsInt(s.key), s.isInt) << s.key;
    // For "Digits", stored as the text "42", this gives -5 and not 42: text is not converted to a
    // number.
    EXPECT_EQ(prefs.GetInt(s.key, -5), s.isInt ? s.number : -5) << "an int read of text gives the fallback";
    EXPECT_EQ(prefs.GetString(s.key, "none"), s.isInt ? "none" : s.text) << "a text read of an int gives the fallback";
  }
}

TYPED_TEST(PrefsContract, AbsentKeysGiveTheFallback) {
  Prefs& prefs = *this->prefs;
  EXPECT_FALSE(prefs.HasKey("Level"));
  EXPECT_FALSE(prefs.IsInt("Level"));
  EXPECT_EQ(prefs.GetInt("Level", 1), 1);
  EXPECT_EQ(prefs.GetInt("Level"), 0);
  EXPECT_EQ(prefs.GetString("Hat", "x"), "x");
  EXPECT_EQ(prefs.GetString("Hat"), "");
}

TYPED_TEST(PrefsContract, OverwriteChangesKindAndDeleteRemoves) {
  Prefs& prefs = *this->prefs;
  prefs.SetInt("Mute", 1);
  prefs.SetString("Mute", "on");
  EXPECT_FALSE(prefs.IsInt("Mute"));
  EXPECT_EQ(prefs.GetString("Mute"), "on");
  prefs.DeleteKey("Mute");
  prefs.DeleteKey("NeverSet");
  EXPECT_FALSE(prefs.HasKey("Mute"));
  // Stored as B then A, so the expected A, B shows that Keys() sorts and does not follow insertion
  // order.
  prefs.SetInt("B", 2);
  prefs.SetInt("A", 1);
  prefs.Flush();
  EXPECT_THAT(prefs.Keys(), ElementsAre("A", "B"));
}

}  // namespace
}  // namespace ch::test
