#pragma once
#include "backends/bullet/BulletMath.h"
#include "backends/bullet/BulletShapeRay.h"
#include "platform/physics.h"

namespace ch {

class BulletSimulation;

// The nearest hit along a segment of the live colliders whose object's layer is in the mask,
// triggers included or not. Bullet's broadphase hands it the objects whose bounds the segment
// crosses; each shape is then tested exactly. Compound children are judged one by one: each has
// its own layer.
class BulletRayQuery : public btBroadphaseRayCallback {
 public:
  BulletRayQuery(const BulletSimulation& simulation, const btVector3& from, const btVector3& to, int layerMask,
                 QueryTriggers triggers);

  bool process(const btBroadphaseProxy* proxy) override;

  int slot = -1;  // the collider hit
  BulletShapeRay::Entry nearest;

 private:
  void Test(const btCollisionShape& shape, const btTransform& pose, int colliderSlot);
  bool Accepts(int colliderSlot) const;

  const BulletSimulation& simulation_;
  BulletShapeRay segment_;
  int layerMask_;
  QueryTriggers triggers_;
};

}  // namespace ch
