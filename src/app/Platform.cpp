#include "app/Platform.h"

#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/prefs.h"
#include "platform/social.h"
#include "platform/web.h"

namespace ch {

Platform::Platform(const std::string& dataDir, const std::string& contentDir, unsigned long long seed,
                   PlatformDevices devices)
    : prefs_(SqlitePrefs::FileIn(dataDir)),
      analytics_(dataDir),
      social_(dataDir),
      inputSystem_(devices.input) {
  Prefs::Install(&prefs_);
  AdService::Install(&ads_);
  AnalyticsService::Install(&analytics_);
  SocialService::Install(&social_);
  WebOpener::Install(&devices.web);
  AudioDevice::Install(&devices.audio);
  TweenManager::Install(&tweens_);
  runtime_ = std::make_unique<Runtime>(RuntimeSettings{contentDir, seed});
  // Frame order: input is latched before the UI reads it; service events arrive on this thread;
  // agents move before the physics step so kinematic bodies follow them in the same step; the
  // frame is shown last.
  for (FrameSystem* s : std::initializer_list<FrameSystem*>{&inputSystem_, &uiEvents_, &ads_, &social_, &navigation_,
                                                            &physics_, &tweens_})
    runtime_->AddSystem(s);
  for (FrameSystem* s : devices.presentation) runtime_->AddSystem(s);
}

Platform::ServiceSlots::~ServiceSlots() {
  TweenManager::Install(nullptr);
  AudioDevice::Install(nullptr);
  WebOpener::Install(nullptr);
  SocialService::Install(nullptr);
  AnalyticsService::Install(nullptr);
  AdService::Install(nullptr);
  Prefs::Install(nullptr);
}

}  // namespace ch
