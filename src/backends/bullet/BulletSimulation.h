#pragma once
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <memory>
#include <vector>

#include "backends/bullet/BulletBody.h"
#include "backends/bullet/BulletCollider.h"
#include "backends/bullet/BulletPairFilter.h"
#include "backends/bullet/BulletRayReach.h"
#include "backends/bullet/BulletSolver.h"
#include "backends/bullet/TriggerContacts.h"

namespace ch {

// The Bullet world and the registered colliders and bodies, by slot. Registration only records;
// Sync builds, moves and tears down the Bullet side, so components can come and go at any time
// (even during trigger callbacks) and several changes to one body cost one rebuild.
class BulletSimulation : public ContactSides {
 public:
  BulletSimulation();
  ~BulletSimulation() override;
  BulletSimulation(const BulletSimulation&) = delete;
  BulletSimulation& operator=(const BulletSimulation&) = delete;

  // Registration; the Add calls return the existing slot for a collider or body already known.
  int AddCollider(Collider& collider);
  int FindCollider(const Collider& collider) const;
  void ForgetCollider(int slot);
  int AddBody(Rigidbody& rigidbody);
  int FindBody(const Rigidbody& rigidbody) const;
  void ForgetBody(int slot);
  int colliderSlots() const { return static_cast<int>(colliders_.size()); }
  int bodySlots() const { return static_cast<int>(bodies_.size()); }
  // The live collider or body in a slot, or nullptr.
  Collider* ColliderAt(int slot) const {
    return slot >= 0 && slot < colliderSlots() ? colliders_[static_cast<std::size_t>(slot)].collider() : nullptr;
  }
  Rigidbody* BodyAt(int slot) const {
    return slot >= 0 && slot < bodySlots() ? bodies_[static_cast<std::size_t>(slot)].rigidbody() : nullptr;
  }

  // Brings the Bullet side up to date with the components and their Transforms.
  void Sync();
  // One fixed step, cut into substeps when a dynamic body is fast enough to skip through a wall.
  void Step(float dt);
  // Dynamic bodies' poses and velocities back to the game.
  void WriteBack();
  // The pair keys of touching colliders of which at least one is a trigger.
  void CollectTouching(std::vector<uint64_t>& keys) const;
  bool Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers, RaycastHit& hit) const;
  std::size_t RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers,
                         std::span<RaycastHit> hits) const;
  // Until the next sync, casts that start and end in this box test only what stands in it now.
  void ReachRays(const RayReach& reach);

  // The live collider slot that a Bullet object (for a body, its compound child) stands for, or -1.
  int SlotOf(const btCollisionObject& object, int childIndex) const;
  ContactSide Side(uint32_t slot) const override;

 private:
  void TearDownForgotten();
  void TearDownBody(int slot);
  void TearDownCollider(int slot);
  void SyncCollider(int slot);
  void SyncBody(int slot);
  void Place(int slot, int body);
  void Unplace(int slot);
  int BodyFor(const Collider& collider) const;
  int Substeps(float dt) const;

  // Outlive the dispatcher that holds them.
  btSphereBoxCollisionAlgorithm::CreateFunc sphereBox_, boxSphere_;
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<BulletSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  BulletPairFilter filter_;
  btEmptyShape emptyShape_;
  std::vector<BulletCollider> colliders_;
  std::vector<BulletBody> bodies_;
  std::vector<int> freeColliders_, freeBodies_;
  std::vector<int> forgottenColliders_, forgottenBodies_;
  std::vector<std::unique_ptr<btCollisionShape>> retiredShapes_;
  BulletRayReach rayReach_;
  bool bodiesChanged_ = false;  // colliders may now belong to other bodies
};

}  // namespace ch
