#pragma once
#include <string>

#include "platform/scene.h"
#include "progress/Singleton.h"
#include "progress/TypeReward.h"

namespace ch {

class ItemInShop;

// The game's one contact with the ad-mediation service: initialises it at start-up, shows a
// rewarded video when a screen asks, and pays the reward remembered from the request once the
// video has been watched to the end.
class AdManager : public Component, public Singleton<AdManager> {
 public:
  TypeReward typeReward = TypeReward::None;
  Ref<ItemInShop> currentItem;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void RequestAdsAtStartGame();
  bool HasReward() const;
  void ShowRewardAd(TypeReward type);
  void ShowRewardAd(TypeReward type, ItemInShop* tile);

  void RewardAd_OnAdOpening();
  void RewardAd_OnAdClick(const std::string& placement);
  void RewardedVideoAdRewardedEvent(const std::string& placement);
  void RewardAd_OnAdClosed();

 private:
  void PayItemBonus();
};

}  // namespace ch
