#include "StartUpFixture.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

using DamagedSave = StartUpFixture;

const std::string kOwnedSkins =
    R"({"data":[{"id":1,"name":"Stripes","unlocked":true,"price":200,"numAds":0,"numAdsWatched":1}]})";

TEST_F(DamagedSave, AListThatDoesNotParseIsKeptAsideAndItsKindStartsFromTheCatalogue) {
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

struct WrongKind {
  const char* key;
  bool storedAsNumber;
  const char* expectedAfter;  // the value the key holds after start-up, as text
};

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
  if (c.storedAsNumber) EXPECT_EQ(prefs.GetInt(aside), 5);
  else EXPECT_EQ(prefs.GetString(aside), "lots");
  EXPECT_FALSE(prefs.HasKey(aside + ".2"));
  EXPECT_EQ(Log::errorCount(), errorsBefore + 1);
  if (std::string(c.expectedAfter) != "*") {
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
  prefs.SetInt("CurrentTypeBonus", 9);
  prefs.SetString("CurrentItemBonus", "Cap");
  prefs.Flush();
  BuildLoadingScene();
  RunStartUp();
  EXPECT_EQ(prefs.GetInt("CurrentTypeBonus.damaged"), 9);
  EXPECT_EQ(game->currentTypeItem, TypeItem::Skin);
}

}  // namespace
}  // namespace ch::test
