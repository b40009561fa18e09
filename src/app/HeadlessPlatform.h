#pragma once
#include <memory>
#include <string>

#include "backends/bullet/BulletWorld.h"
#include "backends/headless/HeadlessAudio.h"
#include "backends/headless/HeadlessInput.h"
#include "backends/local/LocalAdService.h"
#include "backends/local/LocalAnalyticsService.h"
#include "backends/local/LocalSocialService.h"
#include "backends/local/LocalWebOpener.h"
#include "backends/recast/RecastNavigation.h"
#include "backends/sqlite/SqlitePrefs.h"
#include "engine/TweenManager.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace ch {

// Everything one run of the game needs behind the platform headers, for a run without a window:
// the local services, the preferences, physics, navigation, tweens, input and audio doubles, and
// the runtime that drives them. Services are installed before the runtime exists and uninstalled
// after it is gone, since components talk to them until their last OnDestroy.
class HeadlessPlatform {
 public:
  // `pointer` feeds the frames' input (the autoplay bot); without one a script does.
  HeadlessPlatform(const std::string& dataDir, const std::string& contentDir, unsigned long long seed,
                   InputSource* pointer = nullptr);
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  Runtime& runtime() { return *runtime_; }
  HeadlessInput& input() { return inputSource_; }

 private:
  // Empties the service slots when everything else is gone (declared first, so it goes last):
  // the analytics worker may still report while its service shuts down.
  struct ServiceSlots {
    ~ServiceSlots();
  };

  ServiceSlots slots_;
  SqlitePrefs prefs_;
  LocalAdService ads_;
  LocalAnalyticsService analytics_;
  LocalSocialService social_;
  LocalWebOpener web_;
  HeadlessAudio audio_;
  HeadlessInput inputSource_;
  InputSystem inputSystem_;
  UiEvents uiEvents_;
  RecastNavigation navigation_;
  BulletWorld physics_;
  TweenManager tweens_;
  std::unique_ptr<Runtime> runtime_;  // last, so it goes first
};

}  // namespace ch
