#pragma once
// The level UI on the headless runtime: the managers of the loading scene (kept across loads,
// with the progress set by the test instead of the start-up sequence), the pointer, tweens and
// UI systems, preferences in memory and recording service doubles.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestContent.h"
#include "backends/headless/HeadlessInput.h"
#include "backends/headless/MemoryPrefs.h"
#include "backends/headless/RecordingAds.h"
#include "backends/headless/RecordingAnalytics.h"
#include "backends/headless/RecordingWeb.h"
#include "engine/TweenManager.h"
#include "level/LevelManager.h"
#include "platform/input.h"
#include "platform/ui.h"
#include "progress/GameManager.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/DeploymentSettings.h"
#include "ui/UIManager.h"

namespace ch::test {

class GameUiFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    Screen::Set(1080, 1920);
    Prefs::Install(&prefs);
    AdService::Install(&ads);
    AnalyticsService::Install(&analytics);
    WebOpener::Install(&web);
    GameManager::Instance = nullptr;
    AdManager::Instance = nullptr;
    AnalyticsManager::Instance = nullptr;
    LevelManager::Instance = nullptr;
    UIManager::Instance = nullptr;
    runtime = std::make_unique<Runtime>(RuntimeSettings{content.dir(), 7});
    TweenManager::Install(&tweens);
    runtime->AddSystem(&inputSystem);
    runtime->AddSystem(&ui);
    runtime->AddSystem(&tweens);
    ASSERT_TRUE(DeploymentSettings::Load());
    MakeManagers();
  }
  void TearDown() override {
    runtime.reset();
    TweenManager::Install(nullptr);
    Prefs::Install(nullptr);
    AdService::Install(nullptr);
    AnalyticsService::Install(nullptr);
    WebOpener::Install(nullptr);
  }

  // The start-up sequence stays off: each test sets the progress it needs.
  void MakeManagers() {
    GameObject* managers = runtime->CreateObject("Managers");
    runtime->KeepAcrossLoads(managers);
    game = managers->AddComponent<GameManager>();
    game->SetEnabled(false);
    managers->AddComponent<AdManager>();
    managers->AddComponent<AnalyticsManager>();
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

  void Frame(float dt = kFrame) { runtime->RunFrame(dt); }
  void RunSeconds(float seconds) {
    for (int frames = static_cast<int>(seconds * 60.0f + 0.5f); frames > 0; --frames) Frame();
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
  // A press and release on the element's centre, delivered by the next frame.
  void Tap(const std::string& path) {
    const Vec2 at = UiLayout::ScreenCenter(UiPart<RectTransform>(path));
    input.Press(at);
    input.Release();
    Frame();
  }

  TestContent content;
  MemoryPrefs prefs;
  RecordingAds ads;
  RecordingAnalytics analytics;
  RecordingWeb web;
  HeadlessInput input;
  InputSystem inputSystem{input};
  UiEvents ui;
  TweenManager tweens;
  std::unique_ptr<Runtime> runtime;
  GameManager* game = nullptr;
  UIManager* hud = nullptr;
};

}  // namespace ch::test
