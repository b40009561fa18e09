/*
 * Switches analytics collection on once the service's dependencies are available, and turns game
 * happenings into named events. Awake ties InitAnalytics to GameManager's start signal; the
 * tracking methods keep no state and may be called in any order, each passing one event with one
 * text parameter to the service.
 */
#include "services/AnalyticsManager.h"

#include "platform/analytics.h"
#include "progress/GameManager.h"

namespace ch {

CH_REGISTER_COMPONENT(AnalyticsManager);

void AnalyticsManager::Awake() {
  if (TakeInstance()) GameManager::onStartAnalytics.Listen(this, [this] { InitAnalytics(); });
}

// The continuation may run on the service's worker thread: it refers to no manager state,
// only to the service and the log.
void AnalyticsManager::InitAnalytics() {
  AnalyticsService::Get().CheckAndFixDependenciesAsync([](DependencyStatus status) {
    // Collection is enabled only on Available; with any other status it is left as it was and the
    // status goes to the log.
    if (status == DependencyStatus::Available) AnalyticsService::Get().SetAnalyticsCollectionEnabled(true);
    else Log::Error("analytics: could not resolve all dependencies: ", NameOf(status));
  });
}

// The level travels as decimal text: level 7 is sent as "7".
void AnalyticsManager::TrackingLevelWin(int level) {
  AnalyticsService::Get().LogEvent(EventLevelWin, NameParamLevel, std::to_string(level));
}

void AnalyticsManager::TrackingLevelLose(int level) {
  AnalyticsService::Get().LogEvent(EventLevelLose, NameParamLevel, std::to_string(level));
}

void AnalyticsManager::TrackingAdsShow(TypeAds type) {
  AnalyticsService::Get().LogEvent(EventShowAd, NameParamADType, NameOf(type));
}

void AnalyticsManager::TrackingAdsClick(TypeAds type) {
  AnalyticsService::Get().LogEvent(EventClickAd, NameParamADType, NameOf(type));
}

void AnalyticsManager::TrackingAdsFail(TypeAds type) {
  AnalyticsService::Get().LogEvent(EventLoadAdFail, NameParamADType, NameOf(type));
}

}  // namespace ch
