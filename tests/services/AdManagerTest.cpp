/*
 * Drives the ad manager through a recording ad service, with the test sending the opened,
 * rewarded, closed and clicked events itself. ShowRewardAd notes what the coming video will pay in
 * typeReward and currentItem, and a reward event turns that into progress on the bonus item or on
 * a shop item. Both a reward and a close bring typeReward back to None, so an event that comes
 * after them has nothing to pay. Results are read from the shared item records, the stored hat
 * list, lastPayout and the analytics events.
 */
#include <gtest/gtest.h>

#include "support/HeadlessHarness.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "progress/Constant.h"
#include "progress/GameManager.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "shop/ItemInShop.h"

namespace ch {
namespace {

using Event = RecordingAnalytics::Event;

// The ad manager with the progress it pays into: a hat list whose first record is the bonus
// item, and shop tiles for the other records.
class AdManagerStates : public ::testing::Test, public test::HeadlessHarness {
 protected:
  void SetUp() override {
    ForgetInstances<GameManager, AdManager, AnalyticsManager>();
    Start({.settings = {CH_CONTENT_DIR, 1}, .prefs = true, .ads = true, .analytics = true, .tweens = true});
    GameObject* managers = runtime->CreateObject("Managers");
    game = managers->AddComponent<GameManager>();
    game->SetEnabled(false);  // no start-up sequence: the test sets the lists itself
    manager = managers->AddComponent<AdManager>();
    managers->AddComponent<AnalyticsManager>();
    // All three records have id 1, so only their names tell them apart, and currentItemBonus picks
    // out the first by name. Each is locked with 3 videos to go, hence the 2 left and 1 watched
    // that tests expect after one reward.
    for (const char* name : {"Crown", "Halo", "Viking"})
      game->listHat.data.push_back(std::make_shared<ItemData>(ItemData{1, name, false, 500, 3, 0}));
    game->currentItemBonus = "Crown";
    game->currentTypeItem = TypeItem::Hat;
    // Tile and hat list share one record, so a step paid through the tile is also in the list that
    // gets saved.
    tileHalo = MakeTile(game->listHat.data[1]);
    tileViking = MakeTile(game->listHat.data[2]);
  }
  void TearDown() override { Stop(); }

  // The name is read for the object's title before the pointer is moved into the tile; after the
  // move, item is null.
  ItemInShop* MakeTile(std::shared_ptr<ItemData> item) {
    GameObject* root = runtime->CreateObject("Tile" + item->name);
    ItemInShop* tile = root->AddComponent<ItemInShop>();
    tile->buyGroup = runtime->CreateObject("Buy", &root->transform());
    tile->useGroup = runtime->CreateObject("Use", &root->transform());
    tile->txtNumAd = runtime->CreateObject("NumAd", &root->transform())->AddComponent<Text>();
    tile->adsButton = runtime->CreateObject("Ads", &root->transform())->AddComponent<Button>();
    tile->item = std::move(item);
    tile->type = TypeItem::Hat;
    return tile;
  }
  bool BonusUnlocked() const { return game->listHat.data[0]->unlocked; }

  GameManager* game = nullptr;
  AdManager* manager = nullptr;
  ItemInShop* tileHalo = nullptr;
  ItemInShop* tileViking = nullptr;
};

TEST_F(AdManagerStates, StartUpChecksTheIntegrationThenInitialisesAndIsIdle) {
  // A reward is set beforehand so that None at the end proves a reset and not just the starting
  // value.
  manager->typeReward = TypeReward::Item;
  manager->RequestAdsAtStartGame();
  EXPECT_EQ(ads.integrationChecks, 1);
  EXPECT_EQ(ads.initKeys.size(), 1u);
  EXPECT_EQ(manager->typeReward, TypeReward::None);
}

TEST_F(AdManagerStates, WithNoVideoReadyARequestChangesNothing) {
  manager->ShowRewardAd(TypeReward::Item, tileHalo);
  // The first request went through and left Halo waiting. The two that follow find no video, so
  // the show count stays at 1 and neither the reward type nor the tile is replaced.
  ads.ready = false;
  manager->ShowRewardAd(TypeReward::ItemBonus);
  manager->ShowRewardAd(TypeReward::Item, tileViking);
  EXPECT_EQ(ads.shows, 1);
  EXPECT_EQ(manager->typeReward, TypeReward::Item);
  EXPECT_EQ(manager->currentItem.get(), tileHalo);
  EXPECT_FALSE(manager->HasReward());
}

TEST_F(AdManagerStates, ARewardPaysTheBonusItemAndReturnsToIdle) {
  manager->ShowRewardAd(TypeReward::ItemBonus);
  EXPECT_EQ(manager->typeReward, TypeReward::ItemBonus);
  ads.SendOpened();
  ads.SendRewarded();
  ads.SendClosed();
  EXPECT_TRUE(BonusUnlocked());
  EXPECT_EQ(manager->typeReward, TypeReward::None);
  // Looks in the stored text as well, because an unlock held only in memory would be lost with the
  // process.
  EXPECT_NE(prefs.GetString("ListHats").find("\"name\":\"Crown\",\"unlocked\":true"), std::string::npos);
}

TEST_F(AdManagerStates, ARewardPaysOneVideoToTheTileThatAsked) {
  manager->ShowRewardAd(TypeReward::Item, tileHalo);
  ads.SendRewarded();
  // numAds counts the videos still to watch and numAdsWatched those already seen, so one reward
  // moves 3 and 0 to 2 and 1. The label shows what is left.
  EXPECT_EQ(tileHalo->item->numAds, 2);
  EXPECT_EQ(tileHalo->item->numAdsWatched, 1);
  EXPECT_EQ(tileHalo->txtNumAd->text, "2");
  EXPECT_EQ(tileViking->item->numAds, 3);
}

// The player may leave the shop while the video plays: the step still lands on the item, and
// is saved with its list.
TEST_F(AdManagerStates, ARewardWhoseTileIsGoneIsCreditedToTheItem) {
  // Holding the record here keeps it reachable once the tile, and with it the tileHalo pointer, is
  // no longer valid.
  std::shared_ptr<ItemData> halo = tileHalo->item;
  manager->ShowRewardAd(TypeReward::Item, tileHalo);
  runtime->Destroy(&tileHalo->gameObject());
  // The destruction has taken effect after a frame; currentItem then reads null instead of
  // pointing at a dead tile, and the reward has to find the item without it.
  Frame();
  ASSERT_EQ(manager->currentItem.get(), nullptr);
  ads.SendRewarded();
  EXPECT_EQ(halo->numAds, 2);
  EXPECT_EQ(halo->numAdsWatched, 1);
  EXPECT_NE(prefs.GetString(Constant::KEY_SAVE_HAT).find("\"numAdsWatched\":1"), std::string::npos);
  EXPECT_EQ(manager->lastPayout, AdPayout::ItemStep);
  EXPECT_EQ(manager->typeReward, TypeReward::None);
}

TEST_F(AdManagerStates, TheLastVideoOfAnItemUnlocksItAndSaysSo) {
  // With one video left, a single reward brings the count to 0 and the payout is ItemUnlocked, not
  // ItemStep.
  tileViking->item->numAds = 1;
  manager->ShowRewardAd(TypeReward::Item, tileViking);
  ads.SendRewarded();
  EXPECT_TRUE(tileViking->item->unlocked);
  EXPECT_EQ(manager->lastPayout, AdPayout::ItemUnlocked);
  // A new request clears the last payout at once, so the result of the earlier video can't be
  // taken for that of this one, even if it is closed without a reward.
  manager->ShowRewardAd(TypeReward::ItemBonus);
  EXPECT_EQ(manager->lastPayout, AdPayout::Nothing) << "a new video has paid nothing yet";
  ads.SendClosed();
  EXPECT_EQ(manager->lastPayout, AdPayout::Nothing);
}

TEST_F(AdManagerStates, ASecondRequestReplacesTheWaitingRewardAndTile) {
  manager->ShowRewardAd(TypeReward::Item, tileHalo);
  manager->ShowRewardAd(TypeReward::Item, tileViking);
  ads.SendRewarded();
  // Only the latest request counts: Viking goes from 3 to 2 while Halo stays at 3.
  EXPECT_EQ(tileHalo->item->numAds, 3);
  EXPECT_EQ(tileViking->item->numAds, 2);

  manager->ShowRewardAd(TypeReward::Item, tileHalo);
  // A request of another type replaces the waiting one too, so the reward unlocks Crown and Halo
  // still has 3 to go.
  manager->ShowRewardAd(TypeReward::ItemBonus);
  ads.SendRewarded();
  EXPECT_EQ(tileHalo->item->numAds, 3);
  EXPECT_TRUE(BonusUnlocked());
}

TEST_F(AdManagerStates, AVideoClosedBeforeItsRewardPaysNothing) {
  manager->ShowRewardAd(TypeReward::ItemBonus);
  ads.SendOpened();
  ads.SendClosed();
  // The close has already dropped the waiting reward, which is why the late reward event below
  // unlocks nothing.
  EXPECT_EQ(manager->typeReward, TypeReward::None);
  ads.SendRewarded();
  EXPECT_FALSE(BonusUnlocked());
}

TEST_F(AdManagerStates, ASecondRewardForTheSameVideoPaysNothing) {
  manager->ShowRewardAd(TypeReward::Item, tileHalo);
  ads.SendRewarded();
  // The first reward set the manager back to idle, so the repeat finds nothing waiting and the
  // counts move by one, not two.
  ads.SendRewarded();
  EXPECT_EQ(tileHalo->item->numAds, 2);
  EXPECT_EQ(tileHalo->item->numAdsWatched, 1);
}

TEST_F(AdManagerStates, OpenAndClickAreReportedAsRewardAds) {
  manager->ShowRewardAd(TypeReward::ItemBonus);
  ads.SendOpened();
  ads.SendClicked();
  // Compares the whole list, so an extra event or a swapped order fails too.
  EXPECT_EQ(analytics.events(), (std::vector<Event>{{"Show_Ads", "Ads_Type", "Reward"}, {"Click_Ads", "Ads_Type", "Reward"}}));
}

TEST_F(AdManagerStates, ACopyOfTheManagerNeitherListensNorPays) {
  GameObject* copy = runtime->CreateObject("Copy");
  copy->AddComponent<AdManager>();
  // The frame gives the copy its chance to start before subscribers are counted. Were it to
  // subscribe as well, each ad event would reach two managers.
  Frame();
  EXPECT_EQ(ads.subscriberCount(), 1u);
  manager->ShowRewardAd(TypeReward::Item, tileHalo);
  ads.SendRewarded();
  EXPECT_EQ(tileHalo->item->numAds, 2);
}

}  // namespace
}  // namespace ch
