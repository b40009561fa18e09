#include "platform/physics.h"

namespace ch {

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit, QueryTriggers triggers) {
  PhysicsWorld* world = PhysicsWorld::current();
  return world && world->Raycast(ray, maxDistance, layerMask, triggers, hit);
}

}  // namespace ch
