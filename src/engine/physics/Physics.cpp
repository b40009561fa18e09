/*
 * Sends ray queries to the current physics world and tracks ray batches in state shared by the
 * whole program. A RayBatch lasts as long as its scope and may nest: the outermost one starts a
 * new generation and sets the reach, and the reach is cleared when the depth returns to zero.
 */
#include "platform/physics.h"

namespace ch {

namespace {
int gBatchDepth = 0;
unsigned gBatchGeneration = 0;
std::optional<RayReach> gBatchReach;
}  // namespace

RayBatch::RayBatch() { Open(std::nullopt); }

RayBatch::RayBatch(RayReach reach) { Open(reach); }

void RayBatch::Open(std::optional<RayReach> reach) {
  // A nested batch only deepens the count; its own reach is ignored and the outer one stays in
  // force.
  if (gBatchDepth++ > 0) return;
  ++gBatchGeneration;
  gBatchReach = reach;
}

RayBatch::~RayBatch() {
  if (--gBatchDepth == 0) gBatchReach.reset();
}

bool RayBatch::active() { return gBatchDepth > 0; }

unsigned RayBatch::generation() { return gBatchGeneration; }

std::optional<RayReach> RayBatch::reach() { return gBatchReach; }

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit, QueryTriggers triggers) {
  PhysicsWorld* world = PhysicsWorld::current();
  // With no world the answer is false and hit is left untouched.
  return world && world->Raycast(ray, maxDistance, layerMask, triggers, hit);
}

std::size_t Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, std::span<RaycastHit> hits,
                                QueryTriggers triggers) {
  PhysicsWorld* world = PhysicsWorld::current();
  return world ? world->RaycastAll(ray, maxDistance, layerMask, triggers, hits) : 0;
}

}  // namespace ch
