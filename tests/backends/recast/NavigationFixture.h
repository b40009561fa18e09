#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "support/RuntimeHarness.h"
#include "backends/recast/RecastNavigation.h"
#include "platform/Services.h"
#include "platform/navigation.h"
#include "platform/scene.h"

namespace ch::test {

inline constexpr float kFloorY = -0.113f;

// A runtime with the navigation system; scenes are built in code, then Build() makes the mesh.
class NavigationFixture : public ::testing::Test, public RuntimeHarness {
 protected:
  void SetUp() override {
    navigation = std::make_unique<RecastNavigation>();
    StartRuntime({CH_FIXTURE_DIR, 1}, {navigation.get()});
    InstallServices({.navigation = navigation.get()});
  }
  void TearDown() override {
    runtime.reset();
    Services::Install({});
    navigation.reset();
  }

  template <class T>
  T* AddBox(const char* name, Vec3 center, Vec3 size) {
    GameObject* object = runtime->CreateObject(name);
    object->transform().SetLocalPosition(center);
    T* box = object->AddComponent<T>();
    box->size = size;
    return box;
  }
  // Floor `width` (x) by `depth` (z) around the origin, its top at kFloorY.
  NavFloor* AddFloor(float width, float depth) {
    return AddBox<NavFloor>("Floor", Vec3(0, kFloorY - 0.5f, 0), Vec3(width, 1, depth));
  }
  // A wall 1.2 high standing on the floor, `sizeX` by `sizeZ` around (x, z).
  NavObstacle* AddWall(float x, float z, float sizeX, float sizeZ) {
    return AddBox<NavObstacle>("Wall", Vec3(x, kFloorY + 0.6f, z), Vec3(sizeX, 1.2f, sizeZ));
  }
  NavMeshAgent* AddAgent(const char* name, float x, float z, float stoppingDistance = 0.3f) {
    GameObject* object = runtime->CreateObject(name);
    object->transform().SetLocalPosition(Vec3(x, kFloorY, z));
    NavMeshAgent* agent = object->AddComponent<NavMeshAgent>();
    agent->speed = 3.0f;
    agent->stoppingDistance = stoppingDistance;
    return agent;
  }
  void Build() { navigation->SceneBuilt(); }
  // Runs frames until `done` holds (true) or `seconds` of game time pass (false); `watch` sees
  // every frame. `done` is asked from the first tenth of a second on, so that a walk ordered just
  // before has begun (the first frames may hold no fixed step).
  bool RunUntil(const std::function<bool()>& done, float seconds, const std::function<void()>& watch = {}) {
    for (float t = 0; t < seconds; t += kFrame) {
      Frame();
      if (watch) watch();
      if (t >= 0.1f && done()) return true;
    }
    return false;
  }
  // Runs until the agent rests within 0.3 of `spot` (true) or `seconds` pass (false).
  bool ArrivesAt(const NavMeshAgent& agent, Vec3 spot, float seconds, const std::function<void()>& watch = {}) {
    return RunUntil([&] { return Resting(agent) && Distance(agent.transform().position(), spot) <= 0.3f; }, seconds,
                    watch);
  }
  static bool Resting(const NavMeshAgent& agent) { return agent.velocity() == Vec3(0.0f); }
  static float Flat(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

  std::unique_ptr<RecastNavigation> navigation;
};

}  // namespace ch::test
