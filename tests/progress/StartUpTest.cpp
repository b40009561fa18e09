/*
 * Runs the start-up sequence on managers built in code and checks what it stores, when each step
 * comes and which scene it ends in. A test first puts any earlier progress or settings in place,
 * then calls BuildLoadingScene, which fills the fixture's game, items and loadingBar pointers, and
 * then lets time pass. After the level loads, game can still be used because its object is kept,
 * while items and loadingBar have gone with the loading scene.
 */
#include "StartUpFixture.h"
#include "progress/Constant.h"
#include "services/DeploymentSettings.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

using StartUp = StartUpFixture;

TEST_F(StartUp, FirstRunStoresDefaultsTheCatalogueAndABonusItem) {
  BuildLoadingScene();
  RunStartUp();

  EXPECT_EQ(runtime->sceneName(), "Level_1");
  EXPECT_EQ(game->currentMoney, 0);
  EXPECT_EQ(game->currentLevel, 1);
  EXPECT_EQ(game->processBonus, 0);
  EXPECT_EQ(game->currentHat, 0);
  EXPECT_EQ(game->currentSkin, 0);
  EXPECT_EQ(game->currentPet, 0);
  for (const char* key : {"Money", "Bonus", "Level", "Hat", "Skin", "Pet", "CurrentItemBonus", "CurrentTypeBonus",
                          "ListHats", "ListSkins", "ListPets"})
    EXPECT_TRUE(prefs.HasKey(key)) << key;
  // The loop above names 11 keys, so an equal count means that nothing else was written, for
  // instance no "Level.damaged".
  EXPECT_EQ(prefs.Keys().size(), 11u);
  // Start-up has to flush what it wrote; values left unflushed would be counted here.
  EXPECT_EQ(prefs.unflushedWrites(), 0);

  EXPECT_EQ(prefs.GetString("ListHats"), CatalogueText({{1, "Cap", 100, 1}, {2, "Crown", 900, 3}}));
  EXPECT_EQ(prefs.GetString("ListSkins"), CatalogueText({{1, "Stripes", 200, 1}, {2, "Gold", 1500, 4}}));
  EXPECT_EQ(prefs.GetString("ListPets"), CatalogueText({{1, "Chick", 300, 1}}));

  // The bonus item is a locked one-video item of the kind stored with it.
  const std::string bonus = prefs.GetString("CurrentItemBonus");
  // The fallback -1 matches no candidate, whereas 0 would pass for the kind of "Stripes".
  const int kind = prefs.GetInt("CurrentTypeBonus", -1);
  // Crown and Gold are left out because they need 3 and 4 videos. The choice among the other three
  // is not fixed, so any matching pair of name and kind passes.
  const std::vector<std::pair<std::string, int>> candidates = {{"Cap", 1}, {"Stripes", 0}, {"Chick", 2}};
  EXPECT_NE(std::find(candidates.begin(), candidates.end(), std::make_pair(bonus, kind)), candidates.end())
      << bonus << " of kind " << kind;
  EXPECT_EQ(game->currentItemBonus, bonus);
}

TEST_F(StartUp, StepsComeEveryZeroPointSixSecondsWithTheBarRaisedBeforeEach) {
  BuildLoadingScene();
  struct Step {
    float at;
    float bar;
    std::size_t adInits;
    int analyticsChecks;
    const char* scene;
  };
  // Each sample is taken 0.05 s after a multiple of 0.6 s, which leaves a margin of about three
  // frames for rounding. The ad service is initialised between 0.65 s and 1.25 s, the analytics
  // check starts by 1.85 s and the level is loaded by 2.45 s.
  const Step steps[] = {
      {0.05f, 0.0f, 0, 0, ""},      {0.65f, 0.2f, 0, 0, ""},       {1.25f, 0.4f, 1, 0, ""},
      {1.85f, 0.6f, 1, 1, ""},      {2.45f, 0.8f, 1, 1, "Level_1"},
  };
  float now = 0;
  for (const Step& step : steps) {
    // Times in the table are absolute, so only the difference is run: from 0.05 to 0.65 that is
    // 0.6 s.
    Seconds(step.at - now);
    now = step.at;
    SCOPED_TRACE(testing::Message() << "at " << step.at << " s");
    EXPECT_EQ(runtime->targetFrameRate(), 300);
    // The scene name stays empty while the scene built in code is current. Once a level is loaded
    // the slider is gone and must not be read; the next test catches its last value with a probe.
    if (std::string(step.scene).empty()) {
      EXPECT_NEAR(loadingBar->value(), step.bar, 1e-5f);
    }
    EXPECT_EQ(ads.initKeys.size(), step.adInits);
    EXPECT_EQ(analytics.checks(), step.analyticsChecks);
    EXPECT_EQ(runtime->sceneName(), step.scene);
  }
  EXPECT_EQ(ads.integrationChecks, 1);
}

TEST_F(StartUp, LoadingBarReadsPointEightWhenTheLevelLoads) {
  BuildLoadingScene();
  // The probe writes through a pointer to this local during RunStartUp, so the variable must
  // outlive the scene change.
  float barWhenLeft = -1;
  loadingBar->gameObject().AddComponent<LoadingBarProbe>()->valueWhenLeft = &barWhenLeft;
  RunStartUp();
  EXPECT_EQ(runtime->sceneName(), "Level_1");
  EXPECT_NEAR(barWhenLeft, 0.8f, 1e-5f);
}

TEST_F(StartUp, TheAdServiceGetsTheAppKeyOfTheSettings) {
  // The settings are placed in the asset store under kFile and loaded before the managers run,
  // since start-up passes the key to the ad service.
  auto text = std::make_unique<TextAsset>();
  text->name = DeploymentSettings::kFile;
  text->text = R"({"adAppKey":"0a1b2c3d","storePage":"https://example.com/s","privacyPage":"https://example.com/p"})";
  text->found = true;
  AssetStore::Get().Add(std::move(text));
  ASSERT_TRUE(DeploymentSettings::Load());
  BuildLoadingScene();
  RunStartUp();
  EXPECT_EQ(ads.initKeys, std::vector<std::string>{"0a1b2c3d"});
}

// Level scenes run from 1 to 40: one past the last wraps to 1 in memory only; below 1 is damage,
// kept aside, and level 1 is stored and played.
struct StoredLevel {
  int stored;
  const char* scene;
  int played;
  // A difference from stored marks the number as damaged, and the test then expects the old number
  // under "Level.damaged". Stored 41 plays level 1 and stays 41; stored -3 plays level 1, is
  // replaced by 1 and leaves -3 aside.
  int storedAfter;
};

void PrintTo(const StoredLevel& c, std::ostream* os) { *os << "Stored" << c.stored; }

// StartUpFixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class StartUpWithStoredLevel : public StartUpFixture, public ::testing::WithParamInterface<StoredLevel> {};

TEST_P(StartUpWithStoredLevel, LoadsTheSceneOfThePlayedLevelAndKeepsTheStoredNumber) {
  const StoredLevel& c = GetParam();
  // Written before the managers exist, so that start-up meets it as progress from an earlier run.
  prefs.SetInt("Level", c.stored);
  prefs.SetString("CurrentItemBonus", "Cap");
  prefs.Flush();
  BuildLoadingScene();
  RunStartUp();
  EXPECT_EQ(runtime->sceneName(), c.scene);
  EXPECT_EQ(game->currentLevel, c.played);
  EXPECT_EQ(prefs.GetInt("Level"), c.storedAfter);
  EXPECT_EQ(prefs.HasKey("Level.damaged"), c.storedAfter != c.stored);
  if (c.storedAfter != c.stored) {
    EXPECT_EQ(prefs.GetInt("Level.damaged"), c.stored);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, StartUpWithStoredLevel,
                         ::testing::Values(StoredLevel{41, "Level_1", 1, 41}, StoredLevel{7, "Level_7", 7, 7},
                                           StoredLevel{0, "Level_1", 1, 1}, StoredLevel{-3, "Level_1", 1, 1}),
                         CaseName());

TEST_F(StartUp, AfterStartUpTheSavedListsShareNoRecordWithTheCatalogue) {
  BuildLoadingScene();
  // One frame is enough for the catalogue manager to fill its lists; copied any earlier, they
  // would be empty.
  Frame();
  // The catalogue manager goes with the loading scene; its records live on in these copies.
  const ListItemData catalogues[] = {items->listHat, items->listSkin, items->listPet};
  RunStartUp();
  const ListItemData* saved[] = {&game->listHat, &game->listSkin, &game->listPet};
  for (int kind = 0; kind < 3; ++kind) {
    ASSERT_EQ(saved[kind]->data.size(), catalogues[kind].data.size());
    // This compares shared pointers, not contents. The copies above hold the catalogue records
    // alive, so a freed address can't be reused and mistaken for sharing. Separate records mean
    // that progress on a saved item leaves the catalogue as it was.
    for (std::size_t i = 0; i < saved[kind]->data.size(); ++i) EXPECT_NE(saved[kind]->data[i], catalogues[kind].data[i]);
  }
}

TEST_F(StartUp, TheLoadingSceneLeavesOnlyTheManagersThatAreKept) {
  BuildLoadingScene();
  RunStartUp();
  EXPECT_TRUE(GameManager::Instance);
  EXPECT_TRUE(AdManager::Instance);
  EXPECT_TRUE(AnalyticsManager::Instance);
  // The social manager sits on an object of its own, not on "Managers", and is expected to outlast
  // the scene all the same.
  EXPECT_TRUE(SocialManager::Instance);
  EXPECT_FALSE(SplashScreen::Instance);
  EXPECT_FALSE(ItemDataManager::Instance);
  EXPECT_EQ(runtime->Find("ItemDataManager"), nullptr);
  EXPECT_NE(runtime->Find("Managers"), nullptr);
}

}  // namespace
}  // namespace ch::test
