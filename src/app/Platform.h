#pragma once
#include <string>
#include <vector>

#include "backends/bullet/BulletWorld.h"
#include "backends/local/LocalAdService.h"
#include "backends/local/LocalAnalyticsService.h"
#include "backends/local/LocalSocialService.h"
#include "backends/recast/RecastNavigation.h"
#include "backends/sqlite/SqlitePrefs.h"
#include "engine/tween/TweenManager.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/web.h"

namespace ch {

// What differs between a run in a window and one without: where input comes from, where sound
// goes, how addresses open (or are only logged), and the systems that show the frame (added
// last, in order).
struct PlatformDevices {
  InputSource& input;
  AudioDevice& audio;
  WebOpener& web;
  std::vector<FrameSystem*> presentation;
};

// Everything one run of the game needs behind the platform headers: the local services, the
// preferences, physics, navigation, tweens, input and the runtime that drives them. Their table of
// Services is installed once, before the first object exists, and emptied after everything is
// gone, since components talk to them until their last OnDestroy.
class Platform {
 public:
  Platform(const std::string& dataDir, const std::string& contentDir, unsigned long long seed, PlatformDevices devices);
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  Runtime& runtime() { return *runtime_; }
  LocalAdService& ads() { return ads_; }
  SqlitePrefs& prefs() { return prefs_; }

 private:
  // Declared first, so it goes last: the analytics worker may still report while its service
  // shuts down.
  struct ServiceSlots {
    ~ServiceSlots();
  };

  ServiceSlots slots_;
  SqlitePrefs prefs_;
  LocalAdService ads_;
  LocalAnalyticsService analytics_;
  LocalSocialService social_;
  InputSystem inputSystem_;
  UiEvents uiEvents_;
  RecastNavigation navigation_;
  BulletWorld physics_;
  TweenManager tweens_;
  std::unique_ptr<Runtime> runtime_;  // last, so it goes first
};

}  // namespace ch
