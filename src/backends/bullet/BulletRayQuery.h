#pragma once
#include <span>

#include "backends/bullet/BulletMath.h"
#include "backends/bullet/BulletShapeRay.h"
#include "platform/physics.h"

namespace ch {

class BulletSimulation;

// The nearest hits along a segment of the live colliders whose object's layer is in the mask,
// triggers included or not. Bullet's broadphase hands it the objects whose bounds the segment
// crosses; each shape is then tested exactly. Compound children are judged one by one: each has
// its own layer.
class BulletRayQuery : public btBroadphaseRayCallback {
 public:
  // Keeps the nearest hits.size() hits in `hits`, nearest first, each with its distance as a
  // fraction of the segment (and no point yet).
  BulletRayQuery(const BulletSimulation& simulation, const btVector3& from, const btVector3& to, int layerMask,
                 QueryTriggers triggers, std::span<RaycastHit> hits);

  bool process(const btBroadphaseProxy* proxy) override;
  std::size_t found() const { return found_; }

 private:
  void Test(const btCollisionShape& shape, const btTransform& pose, int colliderSlot);
  void Keep(const BulletShapeRay::Entry& entry, int colliderSlot);
  bool Accepts(int colliderSlot) const;

  const BulletSimulation& simulation_;
  BulletShapeRay segment_;
  int layerMask_;
  QueryTriggers triggers_;
  std::span<RaycastHit> hits_;
  std::size_t found_ = 0;
};

}  // namespace ch
