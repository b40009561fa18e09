#pragma once
// Builds the loading scene's managers in code on a headless runtime, with the preferences in
// memory and recording service doubles, and runs frames of 1/60 s.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "support/HeadlessHarness.h"
#include "support/ParsedList.h"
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

class StartUpFixture : public ::testing::Test, public HeadlessHarness {
 protected:
  void SetUp() override {
    ForgetInstances<GameManager, ItemDataManager, AdManager, AnalyticsManager, SocialManager, SplashScreen,
                    UIManager>();
    Start({.settings = {kTestContent, 7}, .prefs = true, .ads = true, .analytics = true, .social = true});
    SetCatalogue("hats", {{1, "Cap", 100, 1}, {2, "Crown", 900, 3}});
    SetCatalogue("skins", {{1, "Stripes", 200, 1}, {2, "Gold", 1500, 4}});
    SetCatalogue("pets", {{1, "Chick", 300, 1}});
  }
  void TearDown() override { Stop(); }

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

  // The start-up sequence takes 4 × 0.6 s; the level scene loads at the end of that frame.
  void RunStartUp() { Seconds(2.5f); }

  static ListItemData Stored(const std::string& key) { return ParsedList(Prefs::Get().GetString(key), key); }

  GameManager* game = nullptr;
  ItemDataManager* items = nullptr;
  Slider* loadingBar = nullptr;
};

}  // namespace ch::test
