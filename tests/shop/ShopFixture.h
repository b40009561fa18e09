#pragma once
// The shipped shop scene on the headless runtime, with the managers of the loading scene (kept
// across loads) holding a small item list set by the test.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "ui/TestContent.h"
#include "support/HeadlessHarness.h"
#include "support/KeptManagers.h"
#include "support/ParsedList.h"
#include "progress/Constant.h"
#include "progress/GameManager.h"
#include "services/AdManager.h"
#include "shop/ItemInShop.h"
#include "shop/ItemShopManager.h"
#include "shop/PreviewModel.h"

namespace ch::test {

class ShopFixture : public ::testing::Test, public HeadlessHarness {
 protected:
  static constexpr int kTiles = 7;

  void SetUp() override {
    ForgetInstances<GameManager, AdManager, ItemShopManager>();
    content.UseShippedScene("Skin");
    Start({.settings = {content.dir(), 3},
           .screenWidth = 1080,
           .screenHeight = 1920,
           .prefs = true,
           .ads = true,
           .input = true,
           .ui = true,
           .tweens = true});
    MakeManagers();
  }
  void TearDown() override { Stop(); }

  // The start-up sequence stays off: the progress is set here.
  void MakeManagers() {
    game = KeepManagers<AdManager>(*runtime);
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

  ItemInShop& Tile(const std::string& name) const {
    for (const Ref<GameObject>* content : {&shop->contentHats, &shop->contentSkins, &shop->contentPets})
      for (int i = 0; i < (*content)->transform().childCount(); ++i)
        if (auto* tile = (*content)->transform().GetChild(i)->gameObject().GetComponent<ItemInShop>())
          if (tile->item && tile->item->name == name) return *tile;
    throw std::runtime_error("the shop has no tile for " + name);
  }
  using HeadlessHarness::Tap;
  // Shows the tile's list and taps one of its controls ("BuyGroup/BuyButton", "Icon", ...).
  void Tap(ItemInShop& tile, const std::string& control) {
    const int tab = tile.type == TypeItem::Hat ? 0 : tile.type == TypeItem::Skin ? 1 : 2;
    Tap(Place("SafeArea/" + std::string(kTabs[tab])));
    Transform* part = tile.transform().Find(control);
    ASSERT_NE(part, nullptr) << control;
    Tap(UiLayout::ScreenCenter(*part->gameObject().GetComponent<RectTransform>()));
  }
  void TapBack() { Tap(Place("SafeArea/Header/BackButton")); }
  // The screen centre of an element of the shop's canvas.
  Vec2 Place(const std::string& path) const {
    Transform* element = runtime->Find("Canvas")->transform().Find(path);
    EXPECT_NE(element, nullptr) << path;
    return UiLayout::ScreenCenter(*element->gameObject().GetComponent<RectTransform>());
  }

  // What a restart would read back.
  ListItemData Stored(const char* key) { return ParsedList(prefs.GetString(key), key); }
  // A copy: the list is often a temporary that dies at the end of the caller's statement.
  static ItemData Named(const ListItemData& list, const std::string& name) {
    for (const auto& record : list.data)
      if (record->name == name) return *record;
    throw std::runtime_error(name + " is not stored");
  }

  static constexpr const char* kTabs[] = {"HatsTab", "SkinsTab", "PetsTab"};

  TestContent content;
  GameManager* game = nullptr;
  ItemShopManager* shop = nullptr;
  PreviewModel* preview = nullptr;
};

}  // namespace ch::test
