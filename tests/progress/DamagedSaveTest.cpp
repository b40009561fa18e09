/*
 * Checks what start-up does with stored progress it cannot use: text that does not parse, a value
 * of the wrong type, a number out of range. A typical case plants values in the prefs, flushes
 * them, builds the loading scene, runs start-up and then compares the store. The bad value is
 * expected under its key with ".damaged" added, reported by a single error, with a usable value in
 * its old place. The closing cases turn to the catalogue, whose bad counts are reported and held
 * in range.
 */
#include <climits>

#include "StartUpFixture.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

using DamagedSave = StartUpFixture;

// The numbers already are what a merge with the skins catalogue of the first test gives: price
// 200, and 1 video asked less 1 watched leaves 0. The text must therefore come back unchanged,
// character for character.
const std::string kOwnedSkins =
    R"({"data":[{"id":1,"name":"Stripes","unlocked":true,"price":200,"numAds":0,"numAdsWatched":1}]})";

TEST_F(DamagedSave, AListThatDoesNotParseIsKeptAsideAndItsKindStartsFromTheCatalogue) {
  // The text stops in the middle of `true`, so the parse fails after a record has partly been
  // read.
  prefs.SetString("ListHats", "{\"data\":[{\"id\":1,\"name\":\"Cap\",\"unlocked\":tru");
  prefs.SetString("ListSkins", kOwnedSkins);
  prefs.SetInt("Money", 730);
  prefs.SetInt("Hat", 1);
  prefs.Flush();
  SetCatalogue("skins", {{1, "Stripes", 200, 1}});
  const int errorsBefore = Log::errorCount();
  BuildLoadingScene();
  RunStartUp();

  EXPECT_EQ(prefs.GetString("ListHats.damaged"), "{\"data\":[{\"id\":1,\"name\":\"Cap\",\"unlocked\":tru");
  EXPECT_EQ(prefs.GetString("ListHats"), CatalogueText({{1, "Cap", 100, 1}, {2, "Crown", 900, 3}}));
  EXPECT_EQ(Log::errorCount(), errorsBefore + 1);  // reported once, though start-up loads twice
  // Everything else the player had is untouched.
  EXPECT_EQ(prefs.GetString("ListSkins"), kOwnedSkins);
  EXPECT_EQ(prefs.GetInt("Money"), 730);
  EXPECT_EQ(prefs.GetInt("Hat"), 1);
  EXPECT_EQ(runtime->sceneName(), "Level_1");
}

// One key stored with the wrong type. `storedAsNumber` plants the number 5 and is meant for keys
// that hold text; otherwise the text "lots" goes into a key that holds a number.
struct WrongKind {
  const char* key;
  bool storedAsNumber;
  const char* expectedAfter;  // the value the key holds after start-up, as text
};

// GoogleTest finds this function through the namespace of its argument, so it must stay beside the
// struct. The row {"Money", false, "0"} prints as MoneyAsText.
void PrintTo(const WrongKind& c, std::ostream* os) { *os << c.key << (c.storedAsNumber ? "AsNumber" : "AsText"); }

class DamagedValue : public StartUpFixture, public ::testing::WithParamInterface<WrongKind> {};

TEST_P(DamagedValue, IsKeptAsideOnceAndTheDefaultIsUsed) {
  const WrongKind& c = GetParam();
  if (c.storedAsNumber) prefs.SetInt(c.key, 5);
  else prefs.SetString(c.key, "lots");
  prefs.Flush();
  const int errorsBefore = Log::errorCount();
  BuildLoadingScene();
  RunStartUp();
  const std::string aside = std::string(c.key) + ".damaged";
  ASSERT_TRUE(prefs.HasKey(aside));
  // The copy keeps the type of the original: a number is set aside as a number, not as its text.
  if (c.storedAsNumber) EXPECT_EQ(prefs.GetInt(aside), 5);
  else EXPECT_EQ(prefs.GetString(aside), "lots");
  // Start-up loads twice. A second pass that took the value for damaged again would leave another
  // copy under the key ending in ".2".
  EXPECT_FALSE(prefs.HasKey(aside + ".2"));
  EXPECT_EQ(Log::errorCount(), errorsBefore + 1);
  if (std::string(c.expectedAfter) != "*") {
    // The key may now hold either type, so both are brought to text before comparing; Money set
    // back to the number 0 reads "0".
    std::string after = prefs.IsInt(c.key) ? std::to_string(prefs.GetInt(c.key)) : prefs.GetString(c.key);
    EXPECT_EQ(after, c.expectedAfter);
  }
  EXPECT_EQ(runtime->sceneName(), "Level_1");
}

// "*": a new bonus item is drawn, so the stored text is whichever was drawn.
INSTANTIATE_TEST_SUITE_P(Keys, DamagedValue,
                         ::testing::Values(WrongKind{"Money", false, "0"}, WrongKind{"Level", false, "1"},
                                           WrongKind{"Hat", false, "0"}, WrongKind{"CurrentTypeBonus", false, "*"},
                                           WrongKind{"CurrentItemBonus", true, "*"}, WrongKind{"ListPets", true, "*"}),
                         CaseName());

// The copy goes to the first free name: with ".damaged" taken by "first", "second" lands in
// ".damaged.2".
TEST_F(DamagedSave, AnEarlierDamagedCopyIsNeverOverwritten) {
  prefs.SetString("ListPets.damaged", "first");
  prefs.SetString("ListPets", "second");
  prefs.Flush();
  BuildLoadingScene();
  RunStartUp();
  EXPECT_EQ(prefs.GetString("ListPets.damaged"), "first");
  EXPECT_EQ(prefs.GetString("ListPets.damaged.2"), "second");
}

TEST_F(DamagedSave, AnUnknownItemKindIsKeptAside) {
  // 9 has the right type but names no item kind, so a check of the type alone would let it
  // through. The kind falls back to Skin.
  prefs.SetInt("CurrentTypeBonus", 9);
  prefs.SetString("CurrentItemBonus", "Cap");
  prefs.Flush();
  BuildLoadingScene();
  RunStartUp();
  EXPECT_EQ(prefs.GetInt("CurrentTypeBonus.damaged"), 9);
  EXPECT_EQ(game->currentTypeItem, TypeItem::Skin);
}

// One number outside the range of its key. The label names the case, since GoogleTest needs unique
// names and a key such as Money fills four rows.
struct OutOfRange {
  const char* label;
  const char* key;
  int stored;
  int after;  // the nearest sound value, which the key holds after start-up
};

class OutOfRangeValue : public StartUpFixture, public ::testing::WithParamInterface<OutOfRange> {};

TEST_P(OutOfRangeValue, IsKeptAsideOnceAndTheNearestSoundValueIsUsed) {
  const OutOfRange& c = GetParam();
  prefs.SetInt(c.key, c.stored);
  // A sound value beside the bad one; it must come through unchanged and add no second error.
  prefs.SetInt("Hat", 1);
  prefs.Flush();
  const int errorsBefore = Log::errorCount();
  BuildLoadingScene();
  RunStartUp();
  EXPECT_EQ(prefs.GetInt(std::string(c.key) + ".damaged"), c.stored);
  EXPECT_EQ(prefs.GetInt(c.key), c.after);
  EXPECT_EQ(prefs.GetInt("Hat"), 1);
  EXPECT_EQ(Log::errorCount(), errorsBefore + 1);
  EXPECT_EQ(runtime->sceneName(), "Level_1");
}

// Money is held in 0 to 999999999, Bonus in 0 to 100 and Level in 1 to 41. The rows with
// 1000000000, -1 and Level 0 lie just one step outside, so a limit that is off by one fails here.
// A Bonus that is too large loads as a full 100; it is not emptied as GetProcessBonus would do.
INSTANTIATE_TEST_SUITE_P(
    Keys, OutOfRangeValue,
    ::testing::Values(OutOfRange{"MoneyLargestInt", "Money", INT_MAX, 999999999},
                      OutOfRange{"MoneyOnePastShown", "Money", 1000000000, 999999999},
                      OutOfRange{"MoneyNegative", "Money", -1, 0},
                      OutOfRange{"MoneySmallestInt", "Money", INT_MIN, 0},
                      OutOfRange{"BonusLargestInt", "Bonus", INT_MAX, 100},
                      OutOfRange{"BonusSmallestInt", "Bonus", INT_MIN, 0},
                      OutOfRange{"LevelZero", "Level", 0, 1}, OutOfRange{"LevelSmallestInt", "Level", INT_MIN, 1},
                      OutOfRange{"LevelLargestInt", "Level", INT_MAX, 41}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(DamagedSave, CountsAtTheEndsOfTheirRangesSaturate) {
  BuildLoadingScene();
  RunStartUp();
  game->currentMoney = 999999990;
  // 999999990 + INT_MAX is 3147483637, more than an int can hold, so the sum must be limited
  // without overflowing on the way.
  game->GetMoney(INT_MAX);
  EXPECT_EQ(prefs.GetInt("Money"), 999999999);
  // From 999999999 the sum is -1147483649, which fits an int but lies below the range, so the
  // money stops at 0.
  game->GetMoney(INT_MIN);
  EXPECT_EQ(prefs.GetInt("Money"), 0);
  game->processBonus = 0;
  game->GetProcessBonus(INT_MAX);
  EXPECT_EQ(game->processBonus, 0) << "a full bar pays out and starts again";
}

// One bad number in the Crown record of a saved hat list. `field` says which member gets `stored`;
// the last two members are the counts expected after the merge.
struct ListCount {
  const char* label;
  const char* field;
  int stored;
  int watchedAfter;
  int leftAfter;  // the catalogue asks for 3 videos
};

class OutOfRangeListCount : public StartUpFixture, public ::testing::WithParamInterface<ListCount> {};

// The catalogue merge subtracts the videos watched: a count beyond its range must neither
// overflow there nor be saved back.
TEST_P(OutOfRangeListCount, KeepsTheListAsideAndMergesTheNearestSoundCount) {
  const ListCount& c = GetParam();
  // The chosen field is written last in Crown's record. For price and numAds the name then appears
  // twice, as in "numAds":3,"numAds":-2147483648, and the case relies on the reader taking the
  // later one.
  const std::string saved = R"({"data":[{"id":1,"name":"Cap","unlocked":true,"price":100,"numAds":1,"numAdsWatched":0},)"
                            R"({"id":2,"name":"Crown","unlocked":false,"price":900,"numAds":3,")" +
                            std::string(c.field) + "\":" + std::to_string(c.stored) + "}]}";
  prefs.SetString("ListHats", saved);
  prefs.Flush();
  const int errorsBefore = Log::errorCount();
  BuildLoadingScene();
  RunStartUp();
  // The list is one stored value, so the whole text is set aside even though a single number in it
  // is wrong.
  EXPECT_EQ(prefs.GetString("ListHats.damaged"), saved);
  const ListItemData after = Stored("ListHats");
  ASSERT_EQ(after.data.size(), 2u);
  EXPECT_EQ(after.data[1]->numAdsWatched, c.watchedAfter);
  EXPECT_EQ(after.data[1]->numAds, c.leftAfter);
  EXPECT_TRUE(after.data[0]->unlocked) << "the rest of the list is kept";
  EXPECT_EQ(Log::errorCount(), errorsBefore + 1);
}

// Videos left are the catalogue's 3 less the watched count after it is held in 0 to 9999. INT_MIN
// and -1 become 0 and leave 3; INT_MAX becomes 9999 and leaves 3 - 9999 = -9996, so a negative
// count left is a valid result. A bad numAds leaves no trace in the player's list, because the
// merge computes it anew.
INSTANTIATE_TEST_SUITE_P(Fields, OutOfRangeListCount,
                         ::testing::Values(ListCount{"WatchedSmallestInt", "numAdsWatched", INT_MIN, 0, 3},
                                           ListCount{"WatchedNegative", "numAdsWatched", -1, 0, 3},
                                           ListCount{"WatchedLargestInt", "numAdsWatched", INT_MAX, 9999, -9996},
                                           ListCount{"PriceNegative", "price", -5, 0, 3},
                                           ListCount{"LeftSmallestInt", "numAds", INT_MIN, 0, 3}),
                         [](const auto& info) { return std::string(info.param.label); });

// A catalogue is content: a count beyond its range is reported, naming the file, and held in range
// before the merge can carry it into the player's lists.
TEST_F(DamagedSave, ACatalogueCountOutOfRangeIsReportedAndHeldInRange) {
  // Cap breaks the range at both ends: its price goes up to 0 and its video count down to 9999.
  // Crown is sound and shows that its neighbour's repair does not touch it.
  SetCatalogue("hats", {{1, "Cap", INT_MIN, INT_MAX}, {2, "Crown", 900, 3}});
  ::testing::internal::CaptureStderr();
  BuildLoadingScene();
  RunStartUp();
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("item catalogue test/hats.json: price -2147483648 for \"Cap\""), std::string::npos) << log;
  const ListItemData hats = Stored("ListHats");
  ASSERT_EQ(hats.data.size(), 2u);
  EXPECT_EQ(hats.data[0]->price, 0);
  EXPECT_EQ(hats.data[0]->numAds, 9999);
  EXPECT_EQ(hats.data[1]->price, 900);
}

// A catalogue counts no watched videos: one it gives would become a new player's own count, and
// every later start-up would take it off the videos left again, so the lists changed each start.
TEST_F(DamagedSave, ACatalogueItemGivingWatchedVideosIsReportedAndCountsNone) {
  // The asset is built by hand because the rows given to SetCatalogue have no place for a watched
  // count.
  auto text = std::make_unique<TextAsset>();
  text->name = "test/hats.json";
  text->text = R"({"data": [{"id": 1, "name": "Cap", "price": 100, "numAds": 3, "numAdsWatched": 2}]})";
  text->found = true;
  AssetStore::Get().Add(std::move(text));
  ::testing::internal::CaptureStderr();
  BuildLoadingScene();
  RunStartUp();
  const std::string log = ::testing::internal::GetCapturedStderr();
  // The range allowed in a catalogue is 0 to 0, so a number other than 0 is reported.
  EXPECT_NE(log.find("item catalogue test/hats.json: numAdsWatched 2 for \"Cap\", outside 0 to 0"), std::string::npos)
      << log;
  const ListItemData hats = Stored("ListHats");
  ASSERT_EQ(hats.data.size(), 1u);
  EXPECT_EQ(hats.data[0]->numAdsWatched, 0);
  // Had the 2 been accepted, the merge would have left 3 - 2 = 1 video.
  EXPECT_EQ(hats.data[0]->numAds, 3);
}

}  // namespace
}  // namespace ch::test
