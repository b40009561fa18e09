/*
 * Checks how start-up joins a saved item list with the catalogue. Records are paired by position:
 * the saved one keeps its id, name, lock and watched count, takes the catalogue's price, and gets
 * the catalogue's video count less the videos watched. Catalogue records past the end of the saved
 * list are appended. A test stores its list and sets its catalogue before building the loading
 * scene, then compares the stored text or the lists in memory.
 */
#include "StartUpFixture.h"

namespace ch::test {
namespace {

using Merge = StartUpFixture;

// Writes the records with ToJson, so the result can be compared with a stored list as a whole
// string.
std::string SavedList(const std::vector<ItemData>& records) {
  ListItemData list;
  for (const ItemData& r : records) list.data.push_back(std::make_shared<ItemData>(r));
  return ToJson(list);
}

TEST_F(Merge, ItemsAddedAtTheCatalogueEndReachThePlayerAndPricesFollowTheCatalogue) {
  prefs.SetString("ListHats", SavedList({{1, "Cap", true, 100, 0, 1}, {2, "Crown", false, 900, 2, 1}}));
  prefs.SetString("CurrentItemBonus", "Cap");
  prefs.Flush();
  SetCatalogue("hats", {{1, "Cap", 150, 1}, {2, "Crown", 700, 3}, {3, "Halo", 2000, 5}, {4, "Santa", 400, 1}});
  BuildLoadingScene();
  RunStartUp();

  ListItemData hats = Stored("ListHats");
  ASSERT_EQ(hats.data.size(), 4u);
  // Cap has 1 - 1 = 0 videos left at its new price of 150, Crown 3 - 1 = 2 at 700. Halo and Santa
  // arrive locked, with nothing watched.
  EXPECT_EQ(ToJson(hats), SavedList({{1, "Cap", true, 150, 0, 1},
                                     {2, "Crown", false, 700, 2, 1},
                                     {3, "Halo", false, 2000, 5, 0},
                                     {4, "Santa", false, 400, 1, 0}}));
}

// The merge goes by position: the saved record keeps its own id, name and progress.
TEST_F(Merge, MatchesByPositionNotByIdOrName) {
  prefs.SetString("ListPets", SavedList({{5, "Old", true, 10, 0, 0}}));
  prefs.SetString("CurrentItemBonus", "Cap");
  prefs.Flush();
  // Chick and Old share only position 0, yet Old takes the price 300 and the 1 video. A record
  // inserted in the middle of a catalogue would therefore shift prices and counts onto the wrong
  // saved items; new ones belong at the end.
  SetCatalogue("pets", {{1, "Chick", 300, 1}});
  BuildLoadingScene();
  RunStartUp();
  EXPECT_EQ(prefs.GetString("ListPets"), SavedList({{5, "Old", true, 300, 1, 0}}));
}

TEST_F(Merge, SavedRecordsBeyondTheCatalogueStayAsTheyAre) {
  // Gone has no partner in the catalogue, so nothing is subtracted: it keeps 0 videos left despite
  // 2 watched.
  prefs.SetString("ListPets", SavedList({{1, "Chick", false, 300, 1, 0}, {9, "Gone", true, 50, 0, 2}}));
  prefs.SetString("CurrentItemBonus", "Cap");
  prefs.Flush();
  BuildLoadingScene();
  RunStartUp();
  EXPECT_EQ(prefs.GetString("ListPets"), SavedList({{1, "Chick", false, 300, 1, 0}, {9, "Gone", true, 50, 0, 2}}));
}

TEST_F(Merge, ARaisedVideoCountCountsTheVideosAlreadyWatched) {
  prefs.SetString("ListHats", SavedList({{1, "Cap", false, 100, 1, 2}}));
  prefs.SetString("CurrentItemBonus", "Cap");
  prefs.Flush();
  SetCatalogue("hats", {{1, "Cap", 100, 5}});
  BuildLoadingScene();
  RunStartUp();
  ASSERT_EQ(game->listHat.data.size(), 1u);
  // 5 asked less 2 watched leaves 3. The saved count of 1 plays no part, so the second load of
  // start-up gets 3 again and does not subtract twice.
  EXPECT_EQ(game->listHat.data[0]->numAds, 3);
  EXPECT_EQ(game->listHat.data[0]->numAdsWatched, 2);
}

TEST_F(Merge, EachKindCountsItsOwnWatchedVideos) {
  prefs.SetString("ListHats", SavedList({{1, "Cap", false, 100, 1, 2}}));
  prefs.SetString("ListSkins", SavedList({{1, "Stripes", false, 200, 3, 0}}));
  prefs.SetString("CurrentItemBonus", "Cap");
  prefs.Flush();
  SetCatalogue("hats", {{1, "Cap", 100, 3}});
  SetCatalogue("skins", {{1, "Stripes", 200, 3}});
  BuildLoadingScene();
  RunStartUp();
  // Hats leave 3 - 2 = 1 and skins 3 - 0 = 3; using the hats' watched count for the skins would
  // give 1 there as well.
  EXPECT_EQ(game->listHat.data[0]->numAds, 1);
  EXPECT_EQ(game->listSkin.data[0]->numAds, 3);
}

// Between the two loads of start-up the appended records are the catalogue's own.
TEST_F(Merge, TheFirstLoadAppendsTheCatalogueRecordsThemselves) {
  BuildLoadingScene();
  // A single frame stops after the first load, where RunStartUp would go on to the second.
  Frame();
  ASSERT_EQ(game->listHat.data.size(), items->listHat.data.size());
  // This compares pointers, not contents: at this stage a change to the player's record also
  // changes the catalogue's.
  for (std::size_t i = 0; i < game->listHat.data.size(); ++i) EXPECT_EQ(game->listHat.data[i], items->listHat.data[i]);
}

TEST_F(Merge, ABrokenCatalogueChangesNoSavedList) {
  const std::string saved = SavedList({{1, "Cap", true, 100, 0, 1}});
  prefs.SetString("ListHats", saved);
  prefs.SetString("CurrentItemBonus", "Cap");
  prefs.Flush();
  auto broken = std::make_unique<TextAsset>();
  broken->name = "test/hats.json";
  // The array is never closed, so the catalogue cannot be parsed. The saved list must then stay as
  // it was, and start-up still reaches the first level.
  broken->text = "{\"data\": [";
  broken->found = true;
  AssetStore::Get().Add(std::move(broken));
  const int errorsBefore = Log::errorCount();
  BuildLoadingScene();
  RunStartUp();
  EXPECT_EQ(prefs.GetString("ListHats"), saved);
  EXPECT_EQ(Log::errorCount(), errorsBefore + 1);
  EXPECT_EQ(runtime->sceneName(), "Level_1");
}

}  // namespace
}  // namespace ch::test
