#pragma once
// Builds the loading scene's managers in code on a headless runtime, with the preferences in
// memory and recording service doubles, and runs frames of 1/60 s.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backends/headless/MemoryPrefs.h"
#include "backends/headless/RecordingAds.h"
#include "backends/headless/RecordingAnalytics.h"
#include "backends/headless/RecordingSocial.h"
#include "platform/json.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "progress/GameManager.h"
#include "progress/ItemDataManager.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/SocialManager.h"
#include "ui/ObjectDontDestroy.h"
#include "ui/SplashScreen.h"
#include "ui/UIManager.h"

namespace ch::test {

inline const std::string kTestContent = std::filesystem::path(__FILE__).parent_path() / "content";

// A catalogue text from (id, name, price, numAds) rows.
struct CatalogueRow {
  int id;
  std::string name;
  int price;
  int numAds;
  bool unlocked = false;
};

inline std::string CatalogueText(const std::vector<CatalogueRow>& rows) {
  ListItemData list;
  for (const CatalogueRow& row : rows)
    list.data.push_back(std::make_shared<ItemData>(ItemData{row.id, row.name, row.unlocked, row.price, row.numAds, 0}));
  return ToJson(list);
}

// Records the loading bar's value when its scene is left, that is when the level scene loads.
class LoadingBarProbe : public Component {
 public:
  float* valueWhenLeft = nullptr;
  void OnDestroy() override { *valueWhenLeft = GetComponent<Slider>()->value(); }
};

class StartUpFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::Install(&prefs);
    AdService::Install(&ads);
    AnalyticsService::Install(&analytics);
    SocialService::Install(&social);
    GameManager::Instance = nullptr;
    ItemDataManager::Instance = nullptr;
    AdManager::Instance = nullptr;
    AnalyticsManager::Instance = nullptr;
    SocialManager::Instance = nullptr;
    SplashScreen::Instance = nullptr;
    UIManager::Instance = nullptr;
    runtime = std::make_unique<Runtime>(RuntimeSettings{kTestContent, 7});
    SetCatalogue("hats", {{1, "Cap", 100, 1}, {2, "Crown", 900, 3}});
    SetCatalogue("skins", {{1, "Stripes", 200, 1}, {2, "Gold", 1500, 4}});
    SetCatalogue("pets", {{1, "Chick", 300, 1}});
  }
  void TearDown() override {
    runtime.reset();
    Prefs::Install(nullptr);
    AdService::Install(nullptr);
    AnalyticsService::Install(nullptr);
    SocialService::Install(nullptr);
  }

  void SetCatalogue(const std::string& kind, const std::vector<CatalogueRow>& rows) {
    auto text = std::make_unique<TextAsset>();
    text->name = "test/" + kind + ".json";
    text->text = CatalogueText(rows);
    text->found = true;
    AssetStore::Get().Add(std::move(text));
  }
  static TextAsset* Catalogue(const std::string& kind) { return AssetStore::Get().Find<TextAsset>("test/" + kind + ".json"); }

  // The loading scene as the content file lays it out.
  void BuildLoadingScene() {
    GameObject* managers = runtime->CreateObject("Managers");
    managers->AddComponent<ObjectDontDestroy>();
    game = managers->AddComponent<GameManager>();
    managers->AddComponent<AdManager>();
    managers->AddComponent<AnalyticsManager>();
    GameObject* catalogue = runtime->CreateObject("ItemDataManager");
    items = catalogue->AddComponent<ItemDataManager>();
    items->hatData = Catalogue("hats");
    items->skinData = Catalogue("skins");
    items->petData = Catalogue("pets");
    runtime->CreateObject("SocialManager")->AddComponent<SocialManager>();
    GameObject* canvas = runtime->CreateObject("SplashCanvas");
    GameObject* bar = runtime->CreateObject("LoadingBar", &canvas->transform());
    loadingBar = bar->AddComponent<Slider>();
    canvas->AddComponent<SplashScreen>()->sliderLoading = loadingBar;
  }

  void RunSeconds(float seconds) {
    for (int frames = static_cast<int>(seconds * 60.0f + 0.5f); frames > 0; --frames) runtime->RunFrame(1.0f / 60.0f);
  }
  // The start-up sequence takes 4 × 0.6 s; the level scene loads at the end of that frame.
  void RunStartUp() { RunSeconds(2.5f); }

  static ListItemData Stored(const std::string& key) {
    ListItemData list;
    std::string error;
    EXPECT_TRUE(FromJson(Prefs::Get().GetString(key), list, error)) << key << ": " << error;
    return list;
  }

  MemoryPrefs prefs;
  RecordingAds ads;
  RecordingAnalytics analytics;
  RecordingSocial social;
  std::unique_ptr<Runtime> runtime;
  GameManager* game = nullptr;
  ItemDataManager* items = nullptr;
  Slider* loadingBar = nullptr;
};

}  // namespace ch::test
