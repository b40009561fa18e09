#include "app/Platform.h"

#include "platform/Services.h"

namespace ch {

Platform::Platform(const std::string& dataDir, const std::string& contentDir, unsigned long long seed,
                   PlatformDevices devices)
    : prefs_(SqlitePrefs::FileIn(dataDir)),
      analytics_(dataDir),
      social_(dataDir),
      inputSystem_(devices.input) {
  runtime_ = std::make_unique<Runtime>(RuntimeSettings{contentDir, seed});
  Services::Install({.prefs = &prefs_,
                     .ads = &ads_,
                     .analytics = &analytics_,
                     .social = &social_,
                     .web = &devices.web,
                     .audio = &devices.audio,
                     .physics = &physics_,
                     .navigation = &navigation_,
                     .input = &inputSystem_,
                     .tweens = &tweens_,
                     .clock = runtime_.get(),
                     .log = &Log::Standard()});
  // Frame order: input is latched before the UI reads it; service events arrive on this thread;
  // agents move before the physics step so kinematic bodies follow them in the same step; the
  // frame is shown last.
  for (FrameSystem* s : std::initializer_list<FrameSystem*>{&inputSystem_, &uiEvents_, &ads_, &social_, &navigation_,
                                                            &physics_, &tweens_})
    runtime_->AddSystem(s);
  for (FrameSystem* s : devices.presentation) runtime_->AddSystem(s);
}

Platform::ServiceSlots::~ServiceSlots() { Services::Install({}); }

}  // namespace ch
