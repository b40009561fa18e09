#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/LevelHarness.h"
#include "level/CameraControl.h"
#include "level/Crewmate.h"
#include "level/DieObj.h"
#include "level/LevelManager.h"
#include "level/Player.h"
#include "level/TaskObject.h"
#include "level/Vent.h"
#include "platform/navigation.h"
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
  void SetUp() override { harness.StartLevel({CH_CONTENT_DIR, 7}); }
  void TearDown() override { harness.Stop(); }

  static std::string SceneOf(int level) { return "Level_" + std::to_string(level); }

  // Loads the level; the scene's objects are awake but nothing has started yet.
  bool Load(int level) {
    ::testing::internal::CaptureStderr();
    const int errors = Log::errorCount();
    const bool loaded = runtime->LoadSceneNow(SceneOf(level));
    loadLog = ::testing::internal::GetCapturedStderr();
    newErrors = Log::errorCount() - errors;
    return loaded;
  }
  void Frames(int n) { harness.Frames(n); }

  std::vector<Crewmate*> Crew() const { return runtime->FindAll<Crewmate>(); }
  // The bodies a scene shows from the start (a crewmate's own body waits inactive).
  std::vector<DieObj*> PlacedBodies() const {
    std::vector<DieObj*> placed;
    for (DieObj* body : runtime->FindAll<DieObj>())
      if (body->isActive) placed.push_back(body);
    return placed;
  }

  LevelHarness harness;
  std::unique_ptr<Runtime>& runtime = harness.runtime;
  GameManager*& game = harness.game;
  std::string loadLog;
  int newErrors = 0;
};

}  // namespace ch::test
