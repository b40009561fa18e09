#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backends/bullet/BulletWorld.h"
#include "backends/headless/HeadlessAudio.h"
#include "backends/headless/HeadlessInput.h"
#include "backends/headless/MemoryPrefs.h"
#include "backends/headless/RecordingAnalytics.h"
#include "backends/recast/RecastNavigation.h"
#include "engine/TweenManager.h"
#include "level/CameraControl.h"
#include "level/Crewmate.h"
#include "level/DieObj.h"
#include "level/LevelManager.h"
#include "level/Player.h"
#include "level/TaskObject.h"
#include "level/Vent.h"
#include "platform/input.h"
#include "platform/navigation.h"
#include "platform/ui.h"
#include "progress/GameManager.h"
#include "services/AnalyticsManager.h"
#include "ui/UIManager.h"

namespace ch::test {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr int kLevels = 40;

// A shipped level scene on the headless runtime with every system a level uses; the managers of
// the loading scene sit in a kept object. `Load` keeps what the load and the first frames print.
class LevelSceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::Set(720, 1280);
    // Static slots outlast a single test, so whatever an earlier one left is dropped before new
    // managers are created.
    GameManager::Instance = nullptr;
    LevelManager::Instance = nullptr;
    UIManager::Instance = nullptr;
    CameraControl::Instance = nullptr;
    AnalyticsManager::Instance = nullptr;
    Prefs::Install(&prefs);
    AnalyticsService::Install(&analytics);
    AudioDevice::Install(&audio);
    runtime = std::make_unique<Runtime>(RuntimeSettings{CH_CONTENT_DIR, 7});
    inputSystem = std::make_unique<InputSystem>(input);
    physics = std::make_unique<BulletWorld>();
    navigation = std::make_unique<RecastNavigation>();
    tweens = std::make_unique<TweenManager>();
    TweenManager::Install(tweens.get());
    // The runtime receives plain pointers and the fixture stays the owner, so a system must not be
    // freed while the runtime still exists.
    for (FrameSystem* system : std::initializer_list<FrameSystem*>{inputSystem.get(), &ui, physics.get(), navigation.get(), tweens.get()})
      runtime->AddSystem(system);
    GameObject* managers = runtime->CreateObject("Managers");
    game = managers->AddComponent<GameManager>();
    game->SetEnabled(false);
    managers->AddComponent<AnalyticsManager>();
    runtime->KeepAcrossLoads(managers);
  }
  void TearDown() override {
    // The runtime goes first, while the systems it points to are alive. The tween manager is
    // uninstalled before it is freed, so the installed pointer never dangles.
    runtime.reset();
    TweenManager::Install(nullptr);
    tweens.reset();
    navigation.reset();
    physics.reset();
    inputSystem.reset();
    AudioDevice::Install(nullptr);
    AnalyticsService::Install(nullptr);
    Prefs::Install(nullptr);
  }

  static std::string SceneOf(int level) { return "Level_" + std::to_string(level); }

  // Loads the level; the scene's objects are awake but nothing has started yet.
  bool Load(int level) {
    ::testing::internal::CaptureStderr();
    // The count runs on from earlier work, so only the difference belongs to this load: 3 before
    // and 5 after give 2 new errors.
    const int errors = Log::errorCount();
    const bool loaded = runtime->LoadSceneNow(SceneOf(level));
    loadLog = ::testing::internal::GetCapturedStderr();
    newErrors = Log::errorCount() - errors;
    return loaded;
  }
  // The step is fixed whatever the real time taken, so 60 frames make one second of game time.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime->RunFrame(kFrame);
  }

  std::vector<Crewmate*> Crew() const { return runtime->FindAll<Crewmate>(); }
  // The bodies a scene shows from the start (a crewmate's own body waits inactive).
  std::vector<DieObj*> PlacedBodies() const {
    std::vector<DieObj*> placed;
    for (DieObj* body : runtime->FindAll<DieObj>())
      if (body->isActive) placed.push_back(body);
    return placed;
  }

  // The services are installed by address, and the input system and runtime are handed `input` and
  // `ui`, so these stay direct members that live as long as the fixture.
  MemoryPrefs prefs;
  RecordingAnalytics analytics;
  HeadlessAudio audio;
  HeadlessInput input;
  UiEvents ui;
  std::unique_ptr<Runtime> runtime;
  std::unique_ptr<InputSystem> inputSystem;
  std::unique_ptr<BulletWorld> physics;
  std::unique_ptr<RecastNavigation> navigation;
  std::unique_ptr<TweenManager> tweens;
  GameManager* game = nullptr;
  // Both results belong to the latest Load and are overwritten by the next one.
  std::string loadLog;
  int newErrors = 0;
};

}  // namespace ch::test
