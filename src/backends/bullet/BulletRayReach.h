#pragma once
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <vector>

#include "backends/bullet/BulletMath.h"

namespace ch {

// The broadphase leaves that stand in the box a ray batch keeps its casts in, found once for the
// batch. A cast inside the box then tests these alone, with Bullet's own bounds test and in the
// order Bullet's walk of the whole tree would meet them (the dynamic tree first, each depth first,
// second child first), so it meets the same colliders in the same order.
class BulletRayReach {
 public:
  BulletRayReach();

  // Looks up what stands in the box from `min` to `max` now; the broadphase must not change until
  // Clear.
  void Gather(const btDbvtBroadphase& broadphase, const btVector3& min, const btVector3& max);
  void Clear();
  // Both ends in the gathered box (give or take rounding), so the whole segment is.
  bool Holds(const btVector3& from, const btVector3& to) const;
  // What btDbvtBroadphase::rayTest does for a segment the box holds.
  void RayTest(const btVector3& from, btBroadphaseRayCallback& callback) const;

 private:
  void GatherTree(const btDbvt& tree, const btDbvtVolume& box);
  static bool Inside(const btVector3& point, const btVector3& min, const btVector3& max);

  std::vector<const btDbvtNode*> leaves_;
  std::vector<const btDbvtNode*> stack_;
  btVector3 min_{0, 0, 0}, max_{0, 0, 0};
  bool gathered_ = false;
};

}  // namespace ch
