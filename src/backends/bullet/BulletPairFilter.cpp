/*
 * Judges a pair by its objects' user indices alone, so these must be set before an object enters
 * the world.
 */
#include "backends/bullet/BulletPairFilter.h"

namespace ch {

using namespace bullet;

bool BulletPairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
  int bodyA = a->getUserIndex2();
  // Static objects all carry -1, which must not match as one body.
  if (bodyA >= 0 && bodyA == b->getUserIndex2()) return false;
  int flagsA = a->getUserIndex3();
  int flagsB = b->getUserIndex3();
  if ((flagsA | flagsB) & kRayOnlyObject) return false;
  // Static trigger 3 and static wall 2 share bit 2: refused; trigger 3 and kinematic body 0 pair.
  if ((flagsA | flagsB) & kTriggerObject) return !(flagsA & flagsB & kStaticObject);
  return ((flagsA | flagsB) & kDynamicObject) != 0;
}

}  // namespace ch
