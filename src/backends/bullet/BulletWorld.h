#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "backends/bullet/TriggerContacts.h"
#include "platform/physics.h"

namespace ch {

class BulletSimulation;

// The game's physics world on Bullet, driven by the runtime: add it with Runtime::AddSystem.
// Each fixed step brings bodies and colliders in line with their components and Transforms,
// steps Bullet once by the fixed step, writes dynamic bodies back to their Transforms and then
// reports the trigger contacts that began and ended. Components that existed before the world
// are picked up at its first step or query.
class BulletWorld : public FrameSystem, public PhysicsWorld {
 public:
  BulletWorld();
  ~BulletWorld() override;

  void FixedStep(float dt) override;

  void AddCollider(Collider& collider) override;
  void RemoveCollider(Collider& collider) override;
  void ColliderDestroyed(Collider& collider) override;
  void AddBody(Rigidbody& body) override;
  void RemoveBody(Rigidbody& body) override;
  // Sees the Transforms as they are now, not as they were at the last step.
  bool Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers, RaycastHit& hit) override;
  std::size_t RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers,
                         std::span<RaycastHit> hits) override;

  // Trigger pairs touching after the last step.
  std::size_t contactCount() const { return contacts_.contactCount(); }

 private:
  void Prepare();
  void PrepareForRays();
  void RegisterExisting();
  void DropStale();

  std::unique_ptr<BulletSimulation> simulation_;
  TriggerContacts contacts_;
  std::vector<uint64_t> touching_;
  bool registeredExisting_ = false;
  // What the last drop of stale entries saw: while no component's activity changed and nothing
  // joined since (a caller may add one that is inactive already), every entry is still live.
  std::uint64_t droppedAtActivity_ = 0;
  bool joinedSinceDrop_ = false;
  unsigned preparedBatch_ = 0;  // the ray batch the last sync served, 0 for none
};

}  // namespace ch
