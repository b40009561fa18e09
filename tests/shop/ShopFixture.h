#pragma once
// The shipped shop scene on the headless runtime, with the managers of the loading scene (kept
// across loads) holding a small item list set by the test.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "../gameui/TestContent.h"
#include "backends/headless/HeadlessInput.h"
#include "backends/headless/MemoryPrefs.h"
#include "backends/headless/RecordingAds.h"
#include "engine/TweenManager.h"
#include "platform/input.h"
#include "platform/json.h"
#include "platform/ui.h"
#include "progress/Constant.h"
#include "progress/GameManager.h"
#include "services/AdManager.h"
#include "shop/ItemInShop.h"
#include "shop/ItemShopManager.h"
#include "shop/PreviewModel.h"

namespace ch::test {

class ShopFixture : public ::testing::Test {
 protected:
  static constexpr int kTiles = 7;

  void SetUp() override {
    Screen::Set(1080, 1920);
    Prefs::Install(&prefs);
    AdService::Install(&ads);
    GameManager::Instance = nullptr;
    AdManager::Instance = nullptr;
    ItemShopManager::Instance = nullptr;
    content.UseShippedScene("Skin");
    runtime = std::make_unique<Runtime>(RuntimeSettings{content.dir(), 3});
    TweenManager::Install(&tweens);
    runtime->AddSystem(&inputSystem);
    runtime->AddSystem(&ui);
    runtime->AddSystem(&tweens);
    MakeManagers();
  }
  void TearDown() override {
    runtime.reset();
    TweenManager::Install(nullptr);
    Prefs::Install(nullptr);
    AdService::Install(nullptr);
  }

  // The start-up sequence stays off: the progress is set here.
  void MakeManagers() {
    GameObject* managers = runtime->CreateObject("Managers");
    runtime->KeepAcrossLoads(managers);
    game = managers->AddComponent<GameManager>();
    game->SetEnabled(false);
    managers->AddComponent<AdManager>();
    for (const char* name : {"0", "1", "2"}) game->listTextureSkin.push_back(AssetStore::Get().Find<Texture>(name));
    Add(game->listHat, 1, "Cap", 0, 0, true);
    Add(game->listHat, 2, "Beanie", 200, 1);
    Add(game->listHat, 3, "Crown", 900, 3);
    Add(game->listHat, 4, "Halo", 500, 2, true);
    Add(game->listSkin, 1, "Stripes", 300, 2, true);
    Add(game->listSkin, 2, "Gold", 1500, 0);
    Add(game->listPet, 1, "Chick", 300, 1, true);
    game->currentLevel = 7;
  }
  static void Add(ListItemData& list, int id, const char* name, int price, int numAds, bool unlocked = false) {
    list.data.push_back(std::make_shared<ItemData>(ItemData{id, name, unlocked, price, numAds, 0}));
  }

  // Opens the shop and runs until every tile exists.
  void OpenShop() {
    ASSERT_TRUE(runtime->LoadSceneNow("Skin"));
    for (int i = 0; i < kTiles + 1; ++i) Frame();
    shop = ItemShopManager::Instance.get();
    ASSERT_NE(shop, nullptr);
    preview = shop->previewModel.get();
  }
  void Frame() { runtime->RunFrame(1.0f / 60.0f); }

  ItemInShop& Tile(const std::string& name) const {
    for (const Ref<GameObject>* content : {&shop->contentHats, &shop->contentSkins, &shop->contentPets})
      for (int i = 0; i < (*content)->transform().childCount(); ++i)
        if (auto* tile = (*content)->transform().GetChild(i)->gameObject().GetComponent<ItemInShop>())
          if (tile->item && tile->item->name == name) return *tile;
    throw std::runtime_error("the shop has no tile for " + name);
  }
  // Shows the tile's list and taps one of its controls ("BuyGroup/BuyButton", "Icon", ...).
  void Tap(ItemInShop& tile, const std::string& control) {
    const int tab = tile.type == TypeItem::Hat ? 0 : tile.type == TypeItem::Skin ? 1 : 2;
    TapAt(Place("SafeArea/" + std::string(kTabs[tab])));
    Transform* part = tile.transform().Find(control);
    ASSERT_NE(part, nullptr) << control;
    TapAt(UiLayout::ScreenCenter(*part->gameObject().GetComponent<RectTransform>()));
  }
  void TapBack() { TapAt(Place("SafeArea/Header/BackButton")); }
  // The screen centre of an element of the shop's canvas.
  Vec2 Place(const std::string& path) const {
    Transform* element = runtime->Find("Canvas")->transform().Find(path);
    EXPECT_NE(element, nullptr) << path;
    return UiLayout::ScreenCenter(*element->gameObject().GetComponent<RectTransform>());
  }
  void TapAt(Vec2 at) {
    input.Press(at);
    input.Release();
    Frame();
  }

  // What a restart would read back.
  ListItemData Stored(const char* key) {
    ListItemData list;
    std::string error;
    EXPECT_TRUE(FromJson(prefs.GetString(key), list, error)) << key << ": " << error;
    return list;
  }
  static const ItemData& Named(const ListItemData& list, const std::string& name) {
    for (const auto& record : list.data)
      if (record->name == name) return *record;
    throw std::runtime_error(name + " is not stored");
  }

  static constexpr const char* kTabs[] = {"HatsTab", "SkinsTab", "PetsTab"};

  TestContent content;
  MemoryPrefs prefs;
  RecordingAds ads;
  HeadlessInput input;
  InputSystem inputSystem{input};
  UiEvents ui;
  TweenManager tweens;
  std::unique_ptr<Runtime> runtime;
  GameManager* game = nullptr;
  ItemShopManager* shop = nullptr;
  PreviewModel* preview = nullptr;
};

}  // namespace ch::test
