#pragma once
#include <gtest/gtest.h>

#include <functional>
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
#include "level/LevelManager.h"
#include "level/Player.h"
#include "platform/input.h"
#include "platform/ui.h"
#include "progress/GameManager.h"
#include "services/AnalyticsManager.h"
#include "ui/UIManager.h"

namespace ch::test {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr float kFloor = Player::kFloorHeight;

// The headless runtime with every system a level uses (input, UI, physics, navigation, tweens),
// the real content, scripted input, in-memory preferences and recording services. The managers
// that the loading scene would bring sit in a kept object; GameManager's start-up sequence is
// switched off, so tests set its progress directly.
class LevelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::Set(720, 1280);
    GameManager::Instance = nullptr;
    LevelManager::Instance = nullptr;
    UIManager::Instance = nullptr;
    CameraControl::Instance = nullptr;
    AnalyticsManager::Instance = nullptr;
    Prefs::Install(&prefs);
    AnalyticsService::Install(&analytics);
    AudioDevice::Install(&audio);
    runtime = std::make_unique<Runtime>(RuntimeSettings{CH_CONTENT_DIR, 11});
    inputSystem = std::make_unique<InputSystem>(input);
    physics = std::make_unique<BulletWorld>();
    navigation = std::make_unique<RecastNavigation>();
    tweens = std::make_unique<TweenManager>();
    TweenManager::Install(tweens.get());
    // The app's order: agents move before the physics step, so kinematic bodies follow at once.
    for (FrameSystem* system :
         std::initializer_list<FrameSystem*>{inputSystem.get(), &ui, navigation.get(), physics.get(), tweens.get()})
      runtime->AddSystem(system);
    GameObject* managers = runtime->CreateObject("Managers");
    game = managers->AddComponent<GameManager>();
    game->SetEnabled(false);
    managers->AddComponent<AnalyticsManager>();
    runtime->KeepAcrossLoads(managers);
  }
  void TearDown() override {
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

  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime->RunFrame(kFrame);
  }
  void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
  // Frames until `done` holds (true) or `seconds` pass (false).
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
      runtime->RunFrame(kFrame);
      if (done()) return true;
    }
    return false;
  }

  // An instance of a real template, its root placed at `position`.
  GameObject* Spawn(const std::string& name, Vec3 position, GameObject* parent = nullptr) {
    GameObject* root = runtime->Instantiate(*AssetStore::Get().Find<ObjectTemplate>(name),
                                            parent ? &parent->transform() : nullptr);
    EXPECT_NE(root, nullptr) << "template " << name;
    root->transform().localPosition = position;
    return root;
  }
  template <class T>
  T* SpawnWith(const std::string& name, Vec3 position) {
    return Spawn(name, position)->GetComponentInChildren<T>();
  }
  // A floor with its top at the floor height, `width` by `depth` around (x, z).
  void SpawnFloor(float x, float z, float width, float depth) {
    Spawn("floor", Vec3(x, kFloor - 0.5f, z))->transform().localScale = Vec3(width, 1.0f, depth);
  }
  // The level's books; its Start sets the state to Start and the listener from "Mute".
  LevelManager* AddLevel(int number, int crewmates = 1, std::vector<Color> pool = {{0, 0, 1, 1}, {0, 1, 0, 1}}) {
    auto* level = runtime->CreateObject("LevelManager")->AddComponent<LevelManager>();
    level->level = number;
    level->numCrewmate = crewmates;
    level->bonusMoney = 100;
    level->colorCrewmates = std::move(pool);
    return level;
  }
  Camera* AddCamera(Vec3 position, Quat rotation = Identity()) {
    GameObject* object = runtime->CreateObject("Main Camera");
    object->tag = "MainCamera";
    object->transform().localPosition = position;
    object->transform().localRotation = rotation;
    object->AddComponent<AudioListener>();
    return object->AddComponent<Camera>();
  }
  // A floor, the level's books, the player and the follow camera: a level of one room.
  Player* SpawnRoom(int levelNumber = 1, int crewmates = 1) {
    SpawnFloor(0, 0, 40, 40);
    AddLevel(levelNumber, crewmates);
    Player* player = SpawnWith<Player>("player", Vec3(0, kFloor, 0));
    player->gameObject().name = "Player";
    Spawn("main_camera", Vec3(0.0f));
    joystick = runtime->CreateObject("Joystick")->AddComponent<Joystick>();
    player->joystick = joystick;
    return player;
  }
  Crewmate* SpawnCrewmate(Vec3 position, std::vector<TaskObject*> tasks) {
    auto* crewmate = SpawnWith<Crewmate>("crewmate", position);
    crewmate->listTask.assign(tasks.begin(), tasks.end());
    return crewmate;
  }
  TaskObject* SpawnSpot(Vec3 position, float seconds, float share) {
    auto* spot = SpawnWith<TaskObject>("task_spot", Vec3(position.x, kFloor, position.z));
    spot->timeToDone = seconds;
    spot->percent = share;
    return spot;
  }
  // The world is complete: the navigation mesh is built, as a scene load would.
  void Built() { navigation->SceneBuilt(); }

  void Hold(Vec2 direction) {
    input.SetKeyboardDirection(direction);
    input.NextFrame();
  }
  void Release() { Hold(Vec2(0.0f)); }
  // A press and release in one frame on the screen point where the main camera sees `world`.
  void Tap(Vec3 world) {
    Vec3 screen = Camera::main()->WorldToScreenPoint(world);
    TapScreen(Vec2(screen));
  }
  void TapScreen(Vec2 screen) {
    input.Press(screen);
    input.Release();
    input.NextFrame();
    Frames(1);
  }
  void Run() { game->gameState = GameState::Running; }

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
  Joystick* joystick = nullptr;
};

}  // namespace ch::test
