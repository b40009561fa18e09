/*
 * Checks the content under CH_CONTENT_DIR in two ways. The catalogues and the settings are read
 * from disk and parsed directly, with no runtime involved. The loading scene instead runs in a
 * real runtime over a temporary copy of the content, whose first level is an empty scene, so
 * start-up can go through to its scene change. The bounds in the catalogue tests are what other
 * code leans on: ids that select textures, and enough one-video items to draw a bonus from.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "support/ParsedList.h"
#include "StartUpFixture.h"
#include "services/DeploymentSettings.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

std::string ReadContent(const std::string& path) {
  // A file that can't be opened gives an empty string and no error here, so a wrong path first
  // shows where the text is parsed or checked.
  std::ifstream in(std::string(CH_CONTENT_DIR) + "/" + path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

ListItemData ShippedCatalogue(const std::string& path) { return ParsedList(ReadContent(path), path); }

struct Kind {
  const char* path;
  std::size_t atLeast;
};

// GoogleTest finds this by argument-dependent lookup and prints the path for a failing case
// instead of the bytes of the struct.
void PrintTo(const Kind& c, std::ostream* os) { *os << c.path; }

class ShippedCatalogueKind : public ::testing::TestWithParam<Kind> {};

TEST_P(ShippedCatalogueKind, HasDistinctItemsNeverIdZeroAndSeveralOneVideoItems) {
  ListItemData list = ShippedCatalogue(GetParam().path);
  EXPECT_GE(list.data.size(), GetParam().atLeast);
  std::set<int> ids;
  std::set<std::string> names;
  int oneVideo = 0;
  for (const auto& item : list.data) {
    EXPECT_GT(item->id, 0) << item->name;
    // insert reports false for a repeat. Distinct ids above 0 whose largest equals the item count
    // leave no gap: 8 pets with largest id 8 must use each of 1 to 8.
    EXPECT_TRUE(ids.insert(item->id).second) << "id " << item->id << " twice";
    EXPECT_TRUE(names.insert(item->name).second) << item->name << " twice";
    EXPECT_EQ(item->numAdsWatched, 0) << item->name;
    // Items unlocked from the start need neither a price nor videos, so only locked ones are held
    // to both.
    if (!item->unlocked) {
      EXPECT_GT(item->price, 0) << item->name;
      EXPECT_GT(item->numAds, 0) << item->name;
    }
    // StartUpTest expects the start-up bonus to be a locked item that needs one video, which is
    // what this counts.
    if (!item->unlocked && item->numAds == 1) ++oneVideo;
  }
  EXPECT_GE(oneVideo, 2);
  // Ids run 1..N so that every model and texture named by an id exists.
  EXPECT_EQ(*ids.rbegin(), static_cast<int>(list.data.size()));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShippedCatalogueKind,
                         ::testing::Values(Kind{"catalogue/hats.json", 18}, Kind{"catalogue/skins.json", 12},
                                           Kind{"catalogue/pets.json", 8}),
                         CaseName());

TEST(ShippedContent, EighteenHatsMatchTheCrewmateHatModels) {
  ListItemData hats = ShippedCatalogue("catalogue/hats.json");
  ASSERT_EQ(hats.data.size(), 18u);
  // Stricter than the set check above: the order in the file must match too, so index 0 holds id 1
  // and index 17 holds id 18.
  for (int i = 0; i < 18; ++i) EXPECT_EQ(hats.data[i]->id, i + 1);
}

TEST(ShippedContent, SettingsAreValid) {
  DeploymentSettings settings;
  std::string problem;
  EXPECT_TRUE(DeploymentSettings::Parse(ReadContent("settings.json"), settings, problem)) << problem;
}

// The shipped loading scene and catalogue, with an empty first level in place of the real one.
class ShippedLoadingScene : public StartUpFixture {
 protected:
  void SetUp() override {
    StartUpFixture::SetUp();
    // The base class has started a runtime on the test content; it has to go before one over the
    // copied content takes its place.
    runtime.reset();
    content = std::filesystem::temp_directory_path() / ("crewhunt-loading-" + std::to_string(::getpid()));
    std::filesystem::remove_all(content);
    // This also creates the parent directory, which the copy of the catalogue needs. That copy is
    // not recursive and takes just the files directly inside catalogue.
    std::filesystem::create_directories(content / "scenes");
    std::filesystem::copy(std::filesystem::path(CH_CONTENT_DIR) / "catalogue", content / "catalogue");
    std::filesystem::copy(std::filesystem::path(CH_CONTENT_DIR) / "scenes/Loading.json", content / "scenes");
    // The temporary stream is destroyed at the end of the statement, so the level file is complete
    // before the runtime starts.
    std::ofstream(content / "scenes/Level_1.json") << R"({ "objects": [] })";
    StartRuntime({content.string(), 1});
  }
  void TearDown() override {
    StartUpFixture::TearDown();
    std::filesystem::remove_all(content);
  }
  std::filesystem::path content;
};

TEST_F(ShippedLoadingScene, HoldsTheManagersAndASkinTextureForIdZeroAndEverySkin) {
  ASSERT_TRUE(runtime->LoadSceneNow("Loading"));
  ASSERT_TRUE(GameManager::Instance);
  ASSERT_TRUE(ItemDataManager::Instance);
  ASSERT_TRUE(SplashScreen::Instance);
  EXPECT_TRUE(SplashScreen::Instance->sliderLoading);
  EXPECT_TRUE(AdManager::Instance);
  EXPECT_TRUE(AnalyticsManager::Instance);
  EXPECT_TRUE(SocialManager::Instance);
  GameObject& managers = GameManager::Instance->gameObject();
  EXPECT_TRUE(managers.keptAcrossLoads());
  // Sharing the kept object is what carries the ad and analytics managers over a scene load.
  EXPECT_EQ(&AdManager::Instance->gameObject(), &managers);
  EXPECT_EQ(&AnalyticsManager::Instance->gameObject(), &managers);

  GameManager& game = *GameManager::Instance;
  // No catalogue item has id 0, but a first run starts with currentSkin at 0, so a texture must
  // exist for it as well.
  EXPECT_NE(game.GetTexture(0), nullptr);
  for (const auto& skin : ShippedCatalogue("catalogue/skins.json").data)
    EXPECT_NE(game.GetTexture(skin->id), nullptr) << "no texture for skin " << skin->id;
}

TEST_F(ShippedLoadingScene, RunsItsStartUpToTheFirstLevel) {
  ASSERT_TRUE(runtime->LoadSceneNow("Loading"));
  // No bar position is negative, so a value still at -1 means that the probe's OnDestroy never
  // ran.
  float barWhenLeft = -1;
  SplashScreen::Instance->sliderLoading->gameObject().AddComponent<LoadingBarProbe>()->valueWhenLeft = &barWhenLeft;
  RunStartUp();
  EXPECT_EQ(runtime->sceneName(), "Level_1");
  EXPECT_NEAR(barWhenLeft, 0.8f, 1e-5f);
  EXPECT_EQ(GameManager::Instance->listHat.data.size(), 18u);
  EXPECT_FALSE(GameManager::Instance->currentItemBonus.empty());
}

}  // namespace
}  // namespace ch::test
