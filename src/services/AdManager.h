#pragma once
#include <memory>
#include <string>

#include "platform/scene.h"
#include "platform/scene/Signal.h"
#include "platform/scene/Singleton.h"
#include "progress/ItemData.h"
#include "progress/TypeItem.h"
#include "progress/TypeReward.h"
#include "services/AdRewardTarget.h"

namespace ch {

// What the last rewarded video paid, for the note shown after it.
enum class AdPayout { Nothing, ItemStep, ItemUnlocked, ItemBonus };

// The game's one contact with the ad-mediation service: initialises it at start-up, shows a
// rewarded video when a screen asks, and pays the reward remembered from the request once the
// video has been watched to the end.
class AdManager : public Component, public Singleton<AdManager> {
 public:
  // The bonus item's video has paid out, with the item's name and kind; the item is unlocked
  // right after the listeners have heard it.
  static inline Signal<const std::string&, TypeItem> onItemBonusPaid;

  TypeReward typeReward = TypeReward::None;
  Ref<AdRewardTarget> currentItem;
  AdPayout lastPayout = AdPayout::Nothing;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void RequestAdsAtStartGame();
  bool HasReward() const;
  void ShowRewardAd(TypeReward type);
  void ShowRewardAd(TypeReward type, AdRewardTarget* tile);

  void RewardAd_OnAdOpening();
  void RewardAd_OnAdClick(const std::string& placement);
  void RewardedVideoAdRewardedEvent(const std::string& placement);
  void RewardAd_OnAdClosed();

 private:
  void PayItemBonus();
  void PayItem();

  // The item the tile asked for (the record GameManager's list holds), credited even when the
  // tile has gone with its scene.
  std::shared_ptr<ItemData> currentRecord_;
  TypeItem currentItemType_ = TypeItem::Skin;
};

}  // namespace ch
