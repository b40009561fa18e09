#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/RuntimeHarness.h"
#include "backends/bullet/BulletWorld.h"
#include "platform/Services.h"
#include "platform/physics.h"

namespace ch::test {

// Writes down the trigger contacts its object hears: "enter Tag@Parent", "exit Tag@Parent",
// naming the other collider's object tag and its parent (or "-"), read during the callback.
// The log outlives the probe, so a destroyed object's hearing can still be checked.
class ContactProbe : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  void OnTriggerEnter(Collider& other) override { log->push_back("enter " + Describe(other)); }
  void OnTriggerExit(Collider& other) override { log->push_back("exit " + Describe(other)); }
  static std::string Describe(const Collider& other) {
    const Transform* parent = other.transform().parent();
    return other.gameObject().tag + "@" + (parent ? parent->gameObject().name : std::string("-"));
  }
};

// A runtime with the Bullet world stepping in it, and builders for small scenes.
class PhysicsFixture : public ::testing::Test, public RuntimeHarness {
 protected:
  void SetUp() override {
    StartRuntime({});
    StartWorld();
  }
  void TearDown() override {
    runtime.reset();
    Services::Install({});
    world.reset();
  }
  void StartWorld() {
    world = std::make_unique<BulletWorld>();
    InstallServices({.physics = world.get()});
    runtime->AddSystem(world.get());
  }
  void StopWorld() {
    runtime->RemoveSystem(world.get());
    InstallServices({});
    world.reset();
  }
  GameObject* Object(const std::string& name, Vec3 position, GameObject* parent = nullptr,
                     const std::string& tag = "") {
    GameObject* o = runtime->CreateObject(name, parent ? &parent->transform() : nullptr);
    o->tag = tag;
    o->transform().SetLocalPosition(position);
    return o;
  }
  BoxCollider* Box(GameObject* o, Vec3 size, bool trigger = false) {
    auto* c = o->AddComponent<BoxCollider>();
    c->SetSize(size);
    c->SetIsTrigger(trigger);
    return c;
  }
  SphereCollider* Sphere(GameObject* o, float radius, bool trigger = false) {
    auto* c = o->AddComponent<SphereCollider>();
    c->SetRadius(radius);
    c->SetIsTrigger(trigger);
    return c;
  }
  CapsuleCollider* Capsule(GameObject* o, float radius, float height, bool trigger = false) {
    auto* c = o->AddComponent<CapsuleCollider>();
    c->SetRadius(radius);
    c->SetHeight(height);
    c->SetIsTrigger(trigger);
    return c;
  }
  Rigidbody* Body(GameObject* o, bool kinematic, bool gravity = true) {
    auto* r = o->AddComponent<Rigidbody>();
    r->isKinematic = kinematic;
    r->useGravity = gravity;
    return r;
  }
  // What the object hears from now on, kept under its name.
  std::vector<std::string>& Probe(GameObject* o) {
    auto* probe = o->AddComponent<ContactProbe>();
    probe->log = &heard[o->name];
    return *probe->log;
  }
  // A floor whose top face is at `top`.
  GameObject* Floor(float top) {
    GameObject* floor = Object("Floor", Vec3(0, top - 0.5f, 0));
    Box(floor, Vec3(40, 1, 40));
    return floor;
  }

  std::unique_ptr<BulletWorld> world;
  std::map<std::string, std::vector<std::string>> heard;
};

}  // namespace ch::test
