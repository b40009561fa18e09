#pragma once
// The headless platform a level plays on: every system the app runs for one, in its order (input,
// UI, navigation, physics, tweens), on a portrait screen, with the managers the loading scene
// would bring.
#include <utility>

#include "HeadlessHarness.h"
#include "KeptManagers.h"
#include "backends/bullet/BulletWorld.h"
#include "backends/recast/RecastNavigation.h"
#include "level/CameraControl.h"
#include "level/LevelManager.h"
#include "progress/GameManager.h"
#include "services/AnalyticsManager.h"
#include "ui/UIManager.h"

namespace ch::test {

class LevelHarness : public HeadlessHarness {
 public:
  // The runtime goes before the systems it still reaches while its objects are destroyed.
  ~LevelHarness() { Stop(); }

  // A fresh runtime; GameManager's start-up sequence is off, so the caller sets the progress.
  void StartLevel(RuntimeSettings settings) {
    ForgetInstances<GameManager, LevelManager, UIManager, CameraControl, AnalyticsManager>();
    // Agents move before the physics step, so kinematic bodies follow them at once.
    Start({.settings = std::move(settings),
           .screenWidth = 720,
           .screenHeight = 1280,
           .prefs = true,
           .analytics = true,
           .audio = true,
           .input = true,
           .ui = true,
           .tweens = true,
           .navigation = &navigation,
           .physics = &physics,
           .systems = {&navigation, &physics}});
    game = KeepManagers<AnalyticsManager>(*runtime);
  }

  RecastNavigation navigation;
  BulletWorld physics;
  GameManager* game = nullptr;
};

}  // namespace ch::test
