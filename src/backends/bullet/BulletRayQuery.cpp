#include "backends/bullet/BulletRayQuery.h"

#include "backends/bullet/BulletSimulation.h"

namespace ch {

BulletRayQuery::BulletRayQuery(const BulletSimulation& simulation, int layerMask, QueryTriggers triggers)
    : simulation_(simulation), layerMask_(layerMask), triggers_(triggers) {}

// A collider with an object of its own (a trigger, static geometry) is judged before the costly
// shape test. Layers belong to colliders, and one body's children may differ: those are judged
// per hit instead.
bool BulletRayQuery::needsCollision(btBroadphaseProxy* proxy) const {
  const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  const int slot = object->getUserIndex();
  return slot < 0 || Accepts(slot);
}

btScalar BulletRayQuery::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
  int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
  int hit = simulation_.SlotOf(*result.m_collisionObject, child);
  if (!Accepts(hit) || result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
  m_closestHitFraction = result.m_hitFraction;
  m_collisionObject = result.m_collisionObject;
  slot = hit;
  normal = normalInWorldSpace ? result.m_hitNormalLocal
                              : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
  return m_closestHitFraction;
}

bool BulletRayQuery::Accepts(int colliderSlot) const {
  const Collider* collider = simulation_.ColliderAt(colliderSlot);
  if (!collider) return false;
  if (collider->isTrigger && triggers_ == QueryTriggers::Ignore) return false;
  int layer = collider->gameObject().layer;
  return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask_) >> layer) & 1u) != 0;
}

}  // namespace ch
