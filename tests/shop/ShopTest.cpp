/*
 * Drives the shipped shop scene by taps and compares what a tile shows with the progress in
 * GameManager and with the stored preferences. Progress that the shop should start from is set on
 * `game` before OpenShop, which fills `shop` and `preview` and runs until the tiles exist. Buying
 * with money or videos, equipping, taking off and trying on are covered, partly through tables of
 * cases whose printed form becomes the test name. The ads are a double, so a test decides whether
 * a video pays before it closes.
 */
#include <string>

#include "ShopFixture.h"
#include "ui/PanelSwitch.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

using ShopTest = ShopFixture;

bool Shows(const Ref<GameObject>& object) { return object->activeSelf(); }
// Looks at the button's object, so a button that is visible but cannot be pressed still counts as
// shown; that state is `interactable`.
bool Shows(const Ref<Button>& button) { return button->gameObject().activeSelf(); }

TEST_F(ShopTest, BuildsOneTileAFrameInListOrder) {
  ASSERT_TRUE(runtime->LoadSceneNow("Skin"));
  shop = ItemShopManager::Instance.get();
  // Seven tiles are four hats, two skins and one pet. Summing the three lists leaves open which of
  // them grows in a given frame.
  for (int frame = 1; frame <= kTiles; ++frame) {
    Frame();
    const int built = shop->contentHats->transform().childCount() + shop->contentSkins->transform().childCount() +
                      shop->contentPets->transform().childCount();
    EXPECT_EQ(built, frame);
  }
  // Index 2 is the third record of the hat list. Sorted by price, Crown at 900 would come last, at
  // index 3.
  EXPECT_EQ(shop->contentHats->transform().GetChild(2)->gameObject().GetComponent<ItemInShop>()->item->name, "Crown");
  EXPECT_EQ(shop->contentPets->transform().childCount(), 1);
}

TEST_F(ShopTest, ATileShowsPriceVideosAndTheGroupOfItsState) {
  // Set before the shop opens, so the tiles are built while no video is ready.
  ads.ready = false;
  OpenShop();
  ItemInShop& crown = Tile("Crown");
  EXPECT_EQ(crown.txtPrice->text, "900");
  EXPECT_EQ(crown.txtNumAd->text, "3");
  EXPECT_TRUE(Shows(crown.buyGroup));
  EXPECT_FALSE(Shows(crown.useGroup));
  EXPECT_FALSE(crown.adsButton->interactable) << "no video is ready";
  // Cap is unlocked from the start but has not been put on, so its tile offers Equip and not
  // Remove.
  ItemInShop& cap = Tile("Cap");
  EXPECT_FALSE(Shows(cap.buyGroup));
  EXPECT_TRUE(Shows(cap.useGroup));
  EXPECT_TRUE(Shows(cap.equipButton));
  EXPECT_FALSE(Shows(cap.removeButton));
  EXPECT_EQ(cap.type, TypeItem::Hat);
  EXPECT_EQ(Tile("Gold").type, TypeItem::Skin);
  EXPECT_EQ(Tile("Chick").type, TypeItem::Pet);
}

// One attempt to buy the Beanie, which costs 200: the coins held before it and whether they
// suffice.
struct Purchase {
  int money;
  bool bought;
};

// CaseName builds the test name from this text, so two cases with the same money would clash;
// googletest needs unique names.
void PrintTo(const Purchase& c, std::ostream* os) { *os << "Money" << c.money; }

class BuyTest : public ShopTest, public ::testing::WithParamInterface<Purchase> {};

TEST_P(BuyTest, MoneyBuysTheItemOnlyWhenItReachesThePrice) {
  game->currentMoney = GetParam().money;
  OpenShop();
  // Counted after the shop has opened, so that writes made while opening do not blur the check on
  // a refused purchase.
  const std::size_t writesBefore = prefs.log().size();
  ItemInShop& beanie = Tile("Beanie");
  // Taken before the tap, as a refusal shakes the label and the end of the test compares it with
  // this place.
  const Vec3 priceAt = beanie.txtPrice->transform().localPosition();
  Tap(beanie, "BuyGroup/BuyButton");
  EXPECT_EQ(beanie.item->unlocked, GetParam().bought);
  EXPECT_EQ(Shows(beanie.useGroup), GetParam().bought);
  EXPECT_EQ(Shows(beanie.buyGroup), !GetParam().bought);
  // 1000 coins become 800 and 200 become 0, while the refused 199 stay 199.
  EXPECT_EQ(game->currentMoney, GetParam().bought ? GetParam().money - 200 : GetParam().money);
  if (GetParam().bought) {
    EXPECT_EQ(prefs.GetInt(Constant::KEY_MONEY), GetParam().money - 200);
    EXPECT_TRUE(Named(Stored(Constant::KEY_SAVE_HAT), "Beanie").unlocked);
    // The purchase has to be flushed at once, not when the player leaves the shop.
    EXPECT_EQ(prefs.unflushedWrites(), 0);
  } else {
    EXPECT_EQ(prefs.log().size(), writesBefore) << "a refused purchase stores nothing";
  }
  // A price the player cannot afford says so for a moment and shakes back to its place.
  Frames(2);
  EXPECT_EQ(Shows(beanie.note), !GetParam().bought);
  if (!GetParam().bought) {
    EXPECT_EQ(beanie.txtNote->text, "not enough coins");
  }
  Seconds(2.0f);
  EXPECT_FALSE(Shows(beanie.note));
  EXPECT_NEAR(beanie.txtPrice->transform().localPosition().x, priceAt.x, 0.01f);
}

// 200 is exactly the price and 199 is one short, which pins the comparison at "at least the
// price".
INSTANTIATE_TEST_SUITE_P(Money, BuyTest,
                         ::testing::Values(Purchase{200, true}, Purchase{199, false}, Purchase{1000, true}),
                         CaseName());

// A number of videos watched for one item, with the count left on its record and its lock state
// afterwards.
struct Videos {
  std::string item;
  int videos;
  int numAdsLeft;
  bool unlocked;
};

void PrintTo(const Videos& c, std::ostream* os) { *os << c.item << "After" << c.videos << "Videos"; }

class VideoTest : public ShopTest, public ::testing::WithParamInterface<Videos> {};

TEST_P(VideoTest, EachVideoCountsDownAndIsSavedAndTheLastUnlocks) {
  const Videos& v = GetParam();
  OpenShop();
  ItemInShop& tile = Tile(v.item);
  // Copied because the record's own numAds goes down with every video in the loop.
  const int needed = tile.item->numAds;
  for (int watched = 1; watched <= v.videos; ++watched) {
    Tap(tile, "BuyGroup/AdsButton");
    // Stops here if the tap opened no video, since the reward below would then belong to nothing.
    ASSERT_EQ(ads.shows, watched);
    // The reward comes before the close, the order in which a video pays; the opposite order has
    // its own test below.
    ads.SendRewarded();
    ads.SendClosed();
    // Tells only hats from skins, so a case with a pet would need its own key here.
    const ItemData stored = Named(Stored(tile.type == TypeItem::Hat ? Constant::KEY_SAVE_HAT : Constant::KEY_SAVE_SKIN), v.item);
    EXPECT_EQ(stored.numAds, needed - watched) << "after video " << watched;
    EXPECT_EQ(stored.numAdsWatched, watched) << "after video " << watched;
    EXPECT_EQ(tile.txtNumAd->text, std::to_string(needed - watched));
  }
  EXPECT_EQ(tile.item->numAds, v.numAdsLeft);
  EXPECT_EQ(tile.item->unlocked, v.unlocked);
  EXPECT_EQ(Shows(tile.useGroup), v.unlocked);
  EXPECT_EQ(Shows(tile.note), v.unlocked) << "an unlock by video is celebrated";
  if (v.unlocked) {
    EXPECT_EQ(tile.txtNote->text, "Unlocked!");
  }
  EXPECT_EQ(prefs.unflushedWrites(), 0);
}

// Gold asks for no videos, so one video takes its numAds from 0 to -1. The unlock must therefore
// hold below zero too, not just at exactly zero.
INSTANTIATE_TEST_SUITE_P(Items, VideoTest,
                         ::testing::Values(Videos{"Beanie", 1, 0, true},   // the last video
                                           Videos{"Crown", 2, 1, false},   // still one to go
                                           Videos{"Crown", 3, 0, true},
                                           Videos{"Gold", 1, -1, true}),
                         CaseName());  // already at 0

TEST_F(ShopTest, TheSelectedTabIsMarked) {
  OpenShop();
  auto tabColor = [&](const char* tab) {
    return runtime->Find("Canvas")->transform().Find(std::string("SafeArea/") + tab)->gameObject().GetComponent<Image>()->color;
  };
  const PanelSwitch& lists = *runtime->FindAll<PanelSwitch>().front();
  EXPECT_EQ(tabColor("HatsTab"), lists.selectedTabColor);
  EXPECT_EQ(tabColor("SkinsTab"), lists.tabColor);
  // Hats are in front when the shop opens, so this tap must mark the new tab and also unmark the
  // old one.
  Tap(Place("SafeArea/PetsTab"));
  EXPECT_EQ(tabColor("PetsTab"), lists.selectedTabColor);
  EXPECT_EQ(tabColor("HatsTab"), lists.tabColor);
}

TEST_F(ShopTest, AVideoClosedBeforeItPaysLeavesTheTile) {
  OpenShop();
  ItemInShop& crown = Tile("Crown");
  Tap(crown, "BuyGroup/AdsButton");
  ads.SendClosed();
  // A reward that arrives after the close must not count: Crown still needs all 3 videos.
  ads.SendRewarded();
  EXPECT_EQ(crown.item->numAds, 3);
  EXPECT_EQ(crown.txtNumAd->text, "3");
}

// An item to put on and take off again, with the preference that stores the worn id of its kind.
struct TakeOff {
  std::string item;
  const char* key;
};

void PrintTo(const TakeOff& c, std::ostream* os) { *os << c.item; }

class TakeOffTest : public ShopTest, public ::testing::WithParamInterface<TakeOff> {};

TEST_P(TakeOffTest, TakingAnItemOffStoresNoneAndPreviewsIdZero) {
  OpenShop();
  ItemInShop& tile = Tile(GetParam().item);
  // The items in the cases are unlocked from the start, so the use group is there to tap.
  // Equipping comes first because Remove is shown only on a worn item.
  Tap(tile, "UseGroup/EquipButton");
  EXPECT_EQ(prefs.GetInt(GetParam().key), tile.item->id);
  EXPECT_TRUE(Shows(tile.removeButton));
  EXPECT_FALSE(Shows(tile.equipButton));
  Tap(tile, "UseGroup/RemoveButton");
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(prefs.GetInt(GetParam().key, -1), 0);
  EXPECT_EQ(prefs.unflushedWrites(), 0);
  EXPECT_TRUE(Shows(tile.equipButton));
  EXPECT_FALSE(Shows(tile.removeButton));
  // A skin shows in the preview as the body's texture, while hats and pets are objects of their
  // own; all are named after their id.
  switch (tile.type) {
    case TypeItem::Skin:
      EXPECT_EQ(game->currentSkin, 0);
      EXPECT_EQ(preview->bodyRender->sharedMaterial()->GetTexture(Material::kMainTex)->name, "0");
      break;
    case TypeItem::Hat:
      EXPECT_EQ(game->currentHat, 0);
      ASSERT_TRUE(preview->currentHat);
      EXPECT_EQ(preview->currentHat->name, "0");
      EXPECT_TRUE(preview->currentHat->activeSelf());
      break;
    case TypeItem::Pet:
      EXPECT_EQ(game->currentPet, 0);
      ASSERT_TRUE(preview->currentPet);
      EXPECT_EQ(preview->currentPet->name, "0");
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, TakeOffTest,
                         ::testing::Values(TakeOff{"Stripes", Constant::KEY_SKIN}, TakeOff{"Cap", Constant::KEY_HAT},
                                           TakeOff{"Chick", Constant::KEY_PET}),
                         CaseName());

TEST_F(ShopTest, EquippingASecondHatGivesTheFirstItsEquipButtonBack) {
  OpenShop();
  ItemInShop& cap = Tile("Cap");
  ItemInShop& halo = Tile("Halo");
  Tap(cap, "UseGroup/EquipButton");
  Tap(halo, "UseGroup/EquipButton");
  EXPECT_TRUE(Shows(cap.equipButton));
  EXPECT_FALSE(Shows(cap.removeButton));
  EXPECT_FALSE(Shows(halo.equipButton));
  EXPECT_TRUE(Shows(halo.removeButton));
  EXPECT_EQ(shop->currentHat.get(), &halo);
  // Halo has id 4 although it is the second hat equipped; the id is stored, not a position.
  EXPECT_EQ(prefs.GetInt(Constant::KEY_HAT), 4);
  EXPECT_EQ(preview->currentHat->name, "4");
  // Cap has id 1, so its model must be switched off once Halo's is shown.
  EXPECT_FALSE(preview->bodyRender->gameObject().transform().parent()->Find("Hats/1")->gameObject().activeSelf());
}

TEST_F(ShopTest, TryingOnChangesOnlyThePreview) {
  // Worn items that differ from those tried on below: skin 1 against Gold's 2, hat 4 against
  // Crown's 3.
  game->currentSkin = 1;
  game->currentHat = 4;
  OpenShop();
  const std::size_t writesBefore = prefs.log().size();
  Tap(Tile("Crown"), "Icon");
  Tap(Tile("Gold"), "Icon");
  Tap(Tile("Chick"), "Icon");
  EXPECT_EQ(preview->currentHat->name, "3");
  EXPECT_EQ(preview->bodyRender->sharedMaterial()->GetTexture(Material::kMainTex)->name, "2");
  EXPECT_EQ(preview->currentPet->name, "1");
  EXPECT_EQ(prefs.log().size(), writesBefore);
  EXPECT_EQ(game->currentHat, 4);

  // Loading the scene again makes a new preview, which starts from the worn items in `game`. That
  // object is kept across loads, so anything tried on is forgotten.
  OpenShop();
  EXPECT_EQ(preview->currentHat->name, "4");
  EXPECT_EQ(preview->bodyRender->sharedMaterial()->GetTexture(Material::kMainTex)->name, "1");
  EXPECT_FALSE(preview->currentPet) << "the preview shows no pet until one is chosen";
  for (const Ref<GameObject>& pet : preview->listPets) EXPECT_FALSE(pet->activeSelf());
}

TEST_F(ShopTest, TheSkinIsShownOnCopiesOfTheBodysMaterials) {
  OpenShop();
  const Material* shared = AssetStore::Get().Find<Material>("crew_skin");
  Tap(Tile("Gold"), "Icon");
  const Material* shown = preview->bodyRender->sharedMaterial();
  EXPECT_NE(shown, shared);
  EXPECT_EQ(shown->GetColor(Material::kColor), Color::White());
  // Gold's texture has to land on the copy; here the shared material must still have none.
  EXPECT_EQ(shared->GetTexture(Material::kMainTex), nullptr) << "the shared material is never edited";
  EXPECT_EQ(preview->bodyRender->sharedMaterials().size(), 2u);
  // One copy for each of the two material slots; copies kept from an earlier skin would push the
  // number above two.
  EXPECT_EQ(preview->bodyRender->ownedCopies(), 2u) << "copies of the previous skin are let go";
}

TEST_F(ShopTest, LeavingKeepsWhatWasBoughtAndEquippedAndReturnsToTheLevel) {
  // The fixture sets currentLevel to 7, so the back button needs a scene of this name to load. An
  // empty one is enough.
  content.Write("Level_7", R"({"objects": []})");
  game->currentMoney = 500;
  OpenShop();
  Tap(Tile("Beanie"), "BuyGroup/BuyButton");
  // Works only after the purchase, which swaps the buy group for the use group.
  Tap(Tile("Beanie"), "UseGroup/EquipButton");
  TapBack();
  EXPECT_EQ(runtime->sceneName(), "Level_7");
  // The shop's objects went with its scene, so `shop` and `preview` must not be used from here on.
  EXPECT_FALSE(ItemShopManager::Instance);
  prefs.Reopen();
  // 500 coins less the Beanie's 200; its id, 2, is the stored hat.
  EXPECT_EQ(prefs.GetInt(Constant::KEY_MONEY), 300);
  EXPECT_EQ(prefs.GetInt(Constant::KEY_HAT), 2);
  EXPECT_TRUE(Named(Stored(Constant::KEY_SAVE_HAT), "Beanie").unlocked);
}

}  // namespace
}  // namespace ch::test
