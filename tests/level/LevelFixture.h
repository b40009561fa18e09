#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/LevelHarness.h"
#include "level/Crewmate.h"
#include "level/LevelManager.h"
#include "level/Player.h"

namespace ch::test {

inline constexpr float kFloor = Player::kFloorHeight;

// The level platform over the real content, with scripted input, in-memory preferences and
// recording services; tests set GameManager's progress directly.
class LevelFixture : public ::testing::Test, public LevelHarness {
 protected:
  void SetUp() override { StartLevel({CH_CONTENT_DIR, 11}); }
  void TearDown() override { Stop(); }

  // Frames until `done` holds (true) or `seconds` pass (false).
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
      Frame();
      if (done()) return true;
    }
    return false;
  }

  // An instance of a real template, its root placed at `position`.
  GameObject* Spawn(const std::string& name, Vec3 position, GameObject* parent = nullptr) {
    GameObject* root = runtime->Instantiate(*AssetStore::Get().Find<ObjectTemplate>(name),
                                            parent ? &parent->transform() : nullptr);
    EXPECT_NE(root, nullptr) << "template " << name;
    root->transform().SetLocalPosition(position);
    return root;
  }
  template <class T>
  T* SpawnWith(const std::string& name, Vec3 position) {
    return Spawn(name, position)->GetComponentInChildren<T>();
  }
  // A floor with its top at the floor height, `width` by `depth` around (x, z).
  void SpawnFloor(float x, float z, float width, float depth) {
    Spawn("floor", Vec3(x, kFloor - 0.5f, z))->transform().SetLocalScale(Vec3(width, 1.0f, depth));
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
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalRotation(rotation);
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
  void Built() { navigation.SceneBuilt(); }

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

  Joystick* joystick = nullptr;
};

}  // namespace ch::test
