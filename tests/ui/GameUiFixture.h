#pragma once
// The level UI on the headless runtime: the managers of the loading scene (kept across loads,
// with the progress set by the test instead of the start-up sequence), the pointer, tweens and
// UI systems, preferences in memory and recording service doubles.
#include <gtest/gtest.h>

#include <string>

#include "support/HeadlessHarness.h"
#include "support/KeptManagers.h"
#include "TestContent.h"
#include "level/LevelManager.h"
#include "platform/strings.h"
#include "progress/GameManager.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/DeploymentSettings.h"
#include "ui/UIManager.h"

namespace ch::test {

class GameUiFixture : public ::testing::Test, public HeadlessHarness {
 protected:
  void SetUp() override {
    ForgetInstances<GameManager, AdManager, AnalyticsManager, LevelManager, UIManager>();
    Start({.settings = {content.dir(), 7},
           .screenWidth = 1080,
           .screenHeight = 1920,
           .prefs = true,
           .ads = true,
           .analytics = true,
           .web = true,
           .input = true,
           .ui = true,
           .tweens = true});
    ASSERT_TRUE(DeploymentSettings::Load());
    // The start-up sequence stays off: each test sets the progress it needs.
    game = KeepManagers<AdManager, AnalyticsManager>(*runtime);
  }
  void TearDown() override {
    Stop();
    Strings::SetLanguage(Strings::kFallback);
  }

  // Writes and loads a level scene, then runs its first frame.
  void PlayLevel(int level, int bonusMoney = 100, int crewmates = 2) {
    content.WriteLevel(level, bonusMoney, crewmates);
    game->currentLevel = level;
    ASSERT_TRUE(runtime->LoadSceneNow("Level_" + std::to_string(level)));
    Frame();
    hud = UIManager::Instance.get();
    ASSERT_NE(hud, nullptr);
  }

  // An object of the level UI by its path below the template's root.
  GameObject& Ui(const std::string& path) const {
    Transform* found = hud->transform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found->gameObject();
  }
  template <class T>
  T& UiPart(const std::string& path) const {
    T* part = Ui(path).GetComponent<T>();
    EXPECT_NE(part, nullptr) << path;
    return *part;
  }
  using HeadlessHarness::Tap;
  // A press and release on the element's centre, delivered by the next frame.
  void Tap(const std::string& path) { Tap(UiLayout::ScreenCenter(UiPart<RectTransform>(path))); }

  TestContent content;
  GameManager* game = nullptr;
  UIManager* hud = nullptr;
};

}  // namespace ch::test
