#pragma once
#include <string>

#include "platform/scene.h"
#include "platform/scene/Singleton.h"
#include "progress/TypeAds.h"

namespace ch {

// Starts the analytics service at start-up and sends the game's events, each with one
// parameter whose value is a string.
class AnalyticsManager : public Component, public Singleton<AnalyticsManager> {
 public:
  const std::string EventLevelWin = "Level_Win";
  const std::string EventLevelLose = "Level_Lose";
  const std::string EventShowAd = "Show_Ads";
  const std::string EventClickAd = "Click_Ads";
  const std::string EventLoadAdFail = "Load_Ads_Fail";
  const std::string NameParamLevel = "Level";
  const std::string NameParamADType = "Ads_Type";

  void Awake() override;

  void InitAnalytics();
  void TrackingLevelWin(int level);
  void TrackingLevelLose(int level);
  void TrackingAdsShow(TypeAds type);
  void TrackingAdsClick(TypeAds type);
  void TrackingAdsFail(TypeAds type);
};

}  // namespace ch
