#include "backends/bullet/BulletWorld.h"

#include "backends/bullet/BulletSimulation.h"

namespace ch {

namespace {
constexpr std::size_t kExpectedTouching = 512;
}  // namespace

BulletWorld::BulletWorld() : simulation_(std::make_unique<BulletSimulation>()) { touching_.reserve(kExpectedTouching); }

BulletWorld::~BulletWorld() = default;

void BulletWorld::FixedStep(float dt) {
  Prepare();
  simulation_->Step(dt);
  simulation_->WriteBack();
  simulation_->CollectTouching(touching_);
  contacts_.Update(touching_, *simulation_);
}

void BulletWorld::Prepare() {
  RegisterExisting();
  DropStale();
  simulation_->Sync();
}

void BulletWorld::RegisterExisting() {
  if (registeredExisting_ || !Runtime::Exists()) return;
  registeredExisting_ = true;
  for (Rigidbody* body : Runtime::Get().FindAll<Rigidbody>())
    if (body->isActiveAndEnabled()) AddBody(*body);
  for (Collider* collider : Runtime::Get().FindAll<Collider>())
    if (collider->isActiveAndEnabled()) AddCollider(*collider);
}

void BulletWorld::DropStale() {
  const std::uint64_t activity = Component::activityVersion();
  if (activity == droppedAtActivity_ && !joinedSinceDrop_) return;
  // Read before the walk: a change made by the removals below brings another walk next time.
  droppedAtActivity_ = activity;
  joinedSinceDrop_ = false;
  // Objects marked for destruction go out of the world at once, not at the end of the frame.
  for (int slot = 0; slot < simulation_->colliderSlots(); ++slot) {
    Collider* collider = simulation_->ColliderAt(slot);
    if (collider && (collider->gameObject().destroyed() || !collider->isActiveAndEnabled())) RemoveCollider(*collider);
  }
  for (int slot = 0; slot < simulation_->bodySlots(); ++slot) {
    Rigidbody* body = simulation_->BodyAt(slot);
    if (body && (body->gameObject().destroyed() || !body->isActiveAndEnabled())) RemoveBody(*body);
  }
}

void BulletWorld::AddCollider(Collider& collider) {
  simulation_->AddCollider(collider);
  joinedSinceDrop_ = true;
}

void BulletWorld::RemoveCollider(Collider& collider) {
  int slot = simulation_->FindCollider(collider);
  if (slot < 0) return;
  contacts_.EndContactsOf(static_cast<uint32_t>(slot), *simulation_);
  simulation_->ForgetCollider(slot);
}

void BulletWorld::ColliderDestroyed(Collider& collider) {
  RemoveCollider(collider);
  contacts_.DeliverExitsNaming(collider);
}

void BulletWorld::AddBody(Rigidbody& body) {
  simulation_->AddBody(body);
  joinedSinceDrop_ = true;
}

void BulletWorld::RemoveBody(Rigidbody& body) {
  int slot = simulation_->FindBody(body);
  if (slot >= 0) simulation_->ForgetBody(slot);
}

bool BulletWorld::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers, RaycastHit& hit) {
  PrepareForRays();
  return simulation_->Raycast(ray, maxDistance, layerMask, triggers, hit);
}

std::size_t BulletWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers,
                                    std::span<RaycastHit> hits) {
  PrepareForRays();
  return simulation_->RaycastAll(ray, maxDistance, layerMask, triggers, hits);
}

// Inside a ray batch the world stands still: one sync serves every cast of the batch, and so
// does one look-up of what stands in the batch's reach.
void BulletWorld::PrepareForRays() {
  const unsigned batch = RayBatch::active() ? RayBatch::generation() : 0;
  if (batch == 0 || batch != preparedBatch_) {
    Prepare();
    if (const std::optional<RayReach> reach = RayBatch::reach()) simulation_->ReachRays(*reach);
  }
  preparedBatch_ = batch;
}

}  // namespace ch
