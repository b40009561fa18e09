#include "platform/physics.h"

namespace ch {

namespace {
int gBatchDepth = 0;
unsigned gBatchGeneration = 0;
}  // namespace

RayBatch::RayBatch() {
  if (gBatchDepth++ == 0) ++gBatchGeneration;
}

RayBatch::~RayBatch() { --gBatchDepth; }

bool RayBatch::active() { return gBatchDepth > 0; }

unsigned RayBatch::generation() { return gBatchGeneration; }

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit, QueryTriggers triggers) {
  PhysicsWorld* world = PhysicsWorld::current();
  return world && world->Raycast(ray, maxDistance, layerMask, triggers, hit);
}

std::size_t Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, std::span<RaycastHit> hits,
                                QueryTriggers triggers) {
  PhysicsWorld* world = PhysicsWorld::current();
  return world ? world->RaycastAll(ray, maxDistance, layerMask, triggers, hits) : 0;
}

}  // namespace ch
