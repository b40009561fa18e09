#pragma once
#include "backends/bullet/BulletMath.h"
#include "platform/physics.h"

namespace ch {

class BulletSimulation;

// The nearest hit along a ray of the live colliders whose object's layer is in the mask,
// triggers included or not. Compound children are judged one by one: each has its own layer.
class BulletRayQuery : public btCollisionWorld::RayResultCallback {
 public:
  BulletRayQuery(const BulletSimulation& simulation, int layerMask, QueryTriggers triggers);

  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

  int slot = -1;  // the collider hit
  btVector3 normal{0, 0, 0};

 private:
  bool Accepts(int colliderSlot) const;

  const BulletSimulation& simulation_;
  int layerMask_;
  QueryTriggers triggers_;
};

}  // namespace ch
