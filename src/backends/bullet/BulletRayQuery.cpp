#include "backends/bullet/BulletRayQuery.h"

#include "backends/bullet/BulletSimulation.h"

namespace ch {

// The broadphase's own ray state, as Bullet's world ray test sets it up.
BulletRayQuery::BulletRayQuery(const BulletSimulation& simulation, const btVector3& from, const btVector3& to,
                               int layerMask, QueryTriggers triggers, std::span<RaycastHit> hits)
    : simulation_(simulation), segment_(from, to), layerMask_(layerMask), triggers_(triggers), hits_(hits) {
  const btVector3 direction = (to - from).normalized();
  for (int axis = 0; axis < 3; ++axis) {
    m_rayDirectionInverse[axis] = direction[axis] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[axis];
    m_signs[axis] = m_rayDirectionInverse[axis] < 0;
  }
  m_lambda_max = direction.dot(to - from);
}

// A collider with an object of its own (a trigger, static geometry) is judged before its shape
// is tested. Layers belong to colliders, and one body's children may differ: those are judged
// child by child.
bool BulletRayQuery::process(const btBroadphaseProxy* proxy) {
  const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
  const btCollisionShape& shape = *object.getCollisionShape();
  if (object.getUserIndex() >= 0 || !shape.isCompound()) {
    const int own = simulation_.SlotOf(object, 0);
    if (Accepts(own)) Test(shape, object.getWorldTransform(), own);
    return true;
  }
  const auto& compound = static_cast<const btCompoundShape&>(shape);
  for (int child = 0; child < compound.getNumChildShapes(); ++child) {
    const int childSlot = simulation_.SlotOf(object, child);
    if (Accepts(childSlot))
      Test(*compound.getChildShape(child), object.getWorldTransform() * compound.getChildTransform(child), childSlot);
  }
  return true;
}

void BulletRayQuery::Test(const btCollisionShape& shape, const btTransform& pose, int colliderSlot) {
  BulletShapeRay::Entry entry;
  if (segment_.Enters(shape, pose, entry)) Keep(entry, colliderSlot);
}

// Sorted in place; of equally near hits the first found stays first.
void BulletRayQuery::Keep(const BulletShapeRay::Entry& entry, int colliderSlot) {
  const float fraction = entry.fraction;
  std::size_t at = found_;
  while (at > 0 && hits_[at - 1].distance > fraction) --at;
  if (at == hits_.size()) return;
  if (found_ < hits_.size()) ++found_;
  for (std::size_t i = found_ - 1; i > at; --i) hits_[i] = hits_[i - 1];
  hits_[at] = RaycastHit{simulation_.ColliderAt(colliderSlot), Vec3(0.0f), bullet::FromBt(entry.normal), fraction};
}

bool BulletRayQuery::Accepts(int colliderSlot) const {
  const Collider* collider = simulation_.ColliderAt(colliderSlot);
  if (!collider) return false;
  if (collider->isTrigger() && triggers_ == QueryTriggers::Ignore) return false;
  int layer = collider->gameObject().layer;
  return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask_) >> layer) & 1u) != 0;
}

}  // namespace ch
