/*
 * Requests rewarded videos and turns the service's events into payouts. A ShowRewardAd call stores
 * what is wanted in typeReward, and with a tile also the item's record; the rewarded event then
 * reads that state to choose PayItem or PayItemBonus. The payout has to arrive before the closed
 * event, because closing sets typeReward back to None. lastPayout keeps the result for readers
 * after the video.
 */
#include "services/AdManager.h"

#include "platform/ads.h"
#include "progress/GameManager.h"
#include "progress/TypeAds.h"
#include "services/AnalyticsManager.h"
#include "services/DeploymentSettings.h"

namespace ch {

CH_REGISTER_COMPONENT(AdManager);

void AdManager::Awake() {
  // A component that does not get the instance slot never listens, so the service is initialised
  // through one manager.
  if (TakeInstance()) GameManager::onStartAds.Listen(this, [this] { RequestAdsAtStartGame(); });
}

// Only the manager that holds the slot listens; a copy on its way out must not pay rewards.
void AdManager::OnEnable() {
  if (!IsInstance()) return;
  AdService::Get().Subscribe(this, RewardedVideoEvents{
                                       [this] { RewardAd_OnAdOpening(); },
                                       [this](const std::string& placement) { RewardAd_OnAdClick(placement); },
                                       [this](const std::string& placement) { RewardedVideoAdRewardedEvent(placement); },
                                       [this] { RewardAd_OnAdClosed(); },
                                   });
}

// The handlers point at this component, so they go with it.
void AdManager::OnDestroy() { AdService::Get().Unsubscribe(this); }

void AdManager::RequestAdsAtStartGame() {
  AdService::Get().ValidateIntegration();
  AdService::Get().Init(DeploymentSettings::Get().adAppKey);
  typeReward = TypeReward::None;
}

bool AdManager::HasReward() const { return AdService::Get().IsRewardedVideoAvailable(); }

void AdManager::ShowRewardAd(TypeReward type) {
  // With no video ready the request is dropped whole: typeReward and lastPayout keep their earlier
  // values.
  if (!HasReward()) return;
  typeReward = type;
  // Cleared before the video starts, so one closed early leaves Nothing and not the payout of the
  // video before it.
  lastPayout = AdPayout::Nothing;
  AdService::Get().ShowRewardedVideo();
}

void AdManager::ShowRewardAd(TypeReward type, AdRewardTarget* tile) {
  if (!HasReward()) return;
  typeReward = type;
  currentItem = tile;
  // The shared pointer keeps the record alive after the tile is gone. A null tile also clears the
  // record, and PayItem then pays nothing.
  currentRecord_ = tile ? tile->RewardRecord() : nullptr;
  if (tile) currentItemType_ = tile->RewardKind();
  lastPayout = AdPayout::Nothing;
  AdService::Get().ShowRewardedVideo();
}

void AdManager::RewardAd_OnAdOpening() {
  if (AnalyticsManager* analytics = AnalyticsManager::Instance.get()) analytics->TrackingAdsShow(TypeAds::Reward);
}

void AdManager::RewardAd_OnAdClick(const std::string&) {
  if (AnalyticsManager* analytics = AnalyticsManager::Instance.get()) analytics->TrackingAdsClick(TypeAds::Reward);
}

void AdManager::RewardedVideoAdRewardedEvent(const std::string&) {
  switch (typeReward) {
    case TypeReward::Item: PayItem(); break;
    case TypeReward::ItemBonus: PayItemBonus(); break;
    case TypeReward::None:
    case TypeReward::Money: break;
  }
  // Uses the request up: a second rewarded event for the same video finds None and pays nothing.
  typeReward = TypeReward::None;
}

// A player who left the shop while the video ran still gets the step, on the item's record.
void AdManager::PayItem() {
  if (!currentRecord_) return;
  // Read before crediting, which may change the flag. Locked before and unlocked after gives
  // ItemUnlocked; still locked, or unlocked all along, gives ItemStep.
  const bool wasLocked = !currentRecord_->unlocked;
  // Both branches credit the watched video once through CreditWatchedAd; the tile also redraws
  // itself and pops.
  if (AdRewardTarget* tile = currentItem.get()) tile->OnWatchAdsDone();
  else GameManager::Instance->CreditWatchedAd(*currentRecord_, currentItemType_);
  lastPayout = wasLocked && currentRecord_->unlocked ? AdPayout::ItemUnlocked : AdPayout::ItemStep;
}

void AdManager::PayItemBonus() {
  GameManager& game = *GameManager::Instance;
  // Set before the signal is raised, so a listener that reads lastPayout already finds ItemBonus.
  lastPayout = AdPayout::ItemBonus;
  onItemBonusPaid.Raise(game.currentItemBonus, game.currentTypeItem);
  game.UnlockItemBonus();
}

void AdManager::RewardAd_OnAdClosed() { typeReward = TypeReward::None; }

}  // namespace ch
