#include "backends/bullet/BulletSimulation.h"

#include <algorithm>
#include <cmath>

#include "backends/bullet/BulletRayQuery.h"

namespace ch {

using namespace bullet;

namespace {
constexpr float kGravity = -9.81f;
// Contacts are made this far before shapes touch, and the solver lets a body close the gap but
// not pass it: a body moving less than this per step cannot sink into, let alone cross, a wall.
constexpr float kContactReach = 0.25f;
// Faster bodies get the step cut into substeps that each move them less than that.
constexpr float kSubstepMotion = 0.8f * kContactReach;
constexpr int kMaxSubsteps = 8;
// Far beyond any level; keeps an "endless" ray finite for Bullet.
constexpr float kMaxRayLength = 10000.0f;
// Room for a level, so steady play never grows these buffers.
constexpr std::size_t kExpectedColliders = 512;
constexpr std::size_t kExpectedBodies = 64;

// Puts an entry for `part` in a freed slot, or in a new slot at the end when none is free.
template <class Entry, class Part>
int Occupy(std::vector<Entry>& entries, std::vector<int>& freeSlots, Part& part) {
  if (freeSlots.empty()) {
    entries.emplace_back(part);
    return static_cast<int>(entries.size()) - 1;
  }
  const int slot = freeSlots.back();
  freeSlots.pop_back();
  entries[static_cast<std::size_t>(slot)] = Entry(part);
  return slot;
}
}  // namespace

BulletSimulation::BulletSimulation()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<BulletSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
  world_->setGravity(btVector3(0, kGravity, 0));
  // One reach for every pair, not one scaled by each shape's size. (Bullet keeps the reach in a
  // process-wide variable; every world of the game wants the same.)
  dispatcher_->setDispatcherFlags(dispatcher_->getDispatcherFlags() &
                                  ~btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
  gContactBreakingThreshold = kContactReach;
  // Static objects sleep; whoever moves one refreshes its bounds.
  world_->setForceUpdateAllAabbs(false);
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
  // The game's spheres are trigger volumes, which ask only whether they overlap a box: the
  // closed-form sphere-box test answers that for a fraction of the cost of the general convex
  // one (the player's radar meets about ten walls every step).
  boxSphere_.m_swapped = true;
  dispatcher_->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox_);
  dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere_);
  colliders_.reserve(kExpectedColliders);
  bodies_.reserve(kExpectedBodies);
  freeColliders_.reserve(kExpectedColliders);
  freeBodies_.reserve(kExpectedBodies);
  forgottenColliders_.reserve(kExpectedColliders);
  forgottenBodies_.reserve(kExpectedBodies);
  retiredShapes_.reserve(kExpectedColliders);
}

BulletSimulation::~BulletSimulation() {
  for (BulletBody& body : bodies_) body.Release(*world_);
  for (BulletCollider& collider : colliders_) collider.RemoveObject(*world_);
}

int BulletSimulation::AddCollider(Collider& collider) {
  if (int known = FindCollider(collider); known >= 0) return known;
  return Occupy(colliders_, freeColliders_, collider);
}

int BulletSimulation::FindCollider(const Collider& collider) const {
  for (int slot = 0; slot < colliderSlots(); ++slot)
    if (ColliderAt(slot) == &collider) return slot;
  return -1;
}

void BulletSimulation::ForgetCollider(int slot) {
  colliders_[static_cast<std::size_t>(slot)].Forget();
  forgottenColliders_.push_back(slot);
}

int BulletSimulation::AddBody(Rigidbody& rigidbody) {
  if (int known = FindBody(rigidbody); known >= 0) return known;
  bodiesChanged_ = true;
  return Occupy(bodies_, freeBodies_, rigidbody);
}

int BulletSimulation::FindBody(const Rigidbody& rigidbody) const {
  for (int slot = 0; slot < bodySlots(); ++slot)
    if (BodyAt(slot) == &rigidbody) return slot;
  return -1;
}

void BulletSimulation::ForgetBody(int slot) {
  bodies_[static_cast<std::size_t>(slot)].Forget();
  forgottenBodies_.push_back(slot);
}

void BulletSimulation::Sync() {
  rayReach_.Clear();  // the broadphase may change below
  TearDownForgotten();
  // Syncing a collider neither adds nor drops one, nor changes which bodies there are: the
  // entries stay where they are meanwhile, and so does the flag.
  const BulletCollider* const entries = colliders_.data();
  const int slots = colliderSlots();
  const bool bodiesChanged = bodiesChanged_;
  for (int slot = 0; slot < slots; ++slot) {
    const BulletCollider& entry = entries[slot];
    if (entry.collider() && !(entry.placed && !bodiesChanged && entry.Unchanged())) SyncCollider(slot);
  }
  bodiesChanged_ = false;
  for (int slot = 0; slot < bodySlots(); ++slot)
    if (BodyAt(slot)) SyncBody(slot);
  retiredShapes_.clear();
}

void BulletSimulation::TearDownForgotten() {
  for (int slot : forgottenBodies_) TearDownBody(slot);
  for (int slot : forgottenColliders_) TearDownCollider(slot);
  forgottenBodies_.clear();
  forgottenColliders_.clear();
}

void BulletSimulation::TearDownBody(int slot) {
  BulletBody& body = bodies_[static_cast<std::size_t>(slot)];
  // Its solid colliders lost their place with the compound; they find a new one in this sync.
  for (int child : body.children) colliders_[static_cast<std::size_t>(child)].placed = false;
  body.Release(*world_);
  freeBodies_.push_back(slot);
  bodiesChanged_ = true;
}

void BulletSimulation::TearDownCollider(int slot) {
  Unplace(slot);
  // A body's compound may hold the shape until that body is rebuilt in this sync.
  retiredShapes_.push_back(colliders_[static_cast<std::size_t>(slot)].TakeShape());
  freeColliders_.push_back(slot);
}

void BulletSimulation::SyncCollider(int slot) {
  BulletCollider& entry = colliders_[static_cast<std::size_t>(slot)];
  BulletCollider::Change change = entry.Refresh(retiredShapes_);
  int body = bodiesChanged_ || !entry.placed ? BodyFor(*entry.collider()) : entry.body;
  if (!entry.placed || body != entry.body || change.trigger) {
    Unplace(slot);
    Place(slot, body);
  } else if (change.shape && entry.hasOwnObject()) {
    entry.ReplaceObjectShape(*world_);
  } else if (change.shape) {
    bodies_[static_cast<std::size_t>(entry.body)].dirty = true;
  } else if (change.pose && entry.hasOwnObject()) {
    entry.MoveObject(*world_);
  }
}

void BulletSimulation::SyncBody(int slot) {
  BulletBody& body = bodies_[static_cast<std::size_t>(slot)];
  if (body.dirty || body.ModeChanged()) body.Rebuild(*world_, colliders_, emptyShape_, slot);
  body.SyncPose(*world_, colliders_);
  body.SyncCompoundChildren(*world_, colliders_);
  body.ApplyMotion();
}

void BulletSimulation::Place(int slot, int body) {
  BulletCollider& entry = colliders_[static_cast<std::size_t>(slot)];
  entry.body = body;
  const GameObject& own = entry.collider()->gameObject();
  const GameObject* owner = body >= 0 ? &bodies_[static_cast<std::size_t>(body)].rigidbody()->gameObject() : nullptr;
  entry.receivers[0] = own.id();
  entry.receivers[1] = owner && owner != &own ? owner->id() : ObjectId{};
  if (entry.needsOwnObject()) {
    entry.AddObject(*world_, slot);
  } else {
    bodies_[static_cast<std::size_t>(body)].children.push_back(slot);
    bodies_[static_cast<std::size_t>(body)].dirty = true;
  }
  entry.placed = true;
}

void BulletSimulation::Unplace(int slot) {
  BulletCollider& entry = colliders_[static_cast<std::size_t>(slot)];
  if (!entry.placed) return;
  if (entry.hasOwnObject()) {
    entry.RemoveObject(*world_);
  } else {
    BulletBody& body = bodies_[static_cast<std::size_t>(entry.body)];
    std::erase(body.children, slot);
    body.dirty = true;
  }
  entry.placed = false;
}

int BulletSimulation::BodyFor(const Collider& collider) const {
  for (const Transform* t = &collider.transform(); t; t = t->parent())
    for (int slot = 0; slot < bodySlots(); ++slot)
      if (Rigidbody* r = BodyAt(slot); r && &r->gameObject() == &t->gameObject()) return slot;
  return -1;
}

void BulletSimulation::Step(float dt) {
  int substeps = Substeps(dt);
  // Steps of exactly dt / substeps: the runtime already runs the fixed-step clock.
  for (int i = 0; i < substeps; ++i) world_->stepSimulation(dt / static_cast<float>(substeps), 0);
}

int BulletSimulation::Substeps(float dt) const {
  float fastest = 0.0f;
  for (const BulletBody& body : bodies_)
    if (body.rigidbody() && !body.isKinematic()) fastest = std::max(fastest, body.speed());
  int needed = static_cast<int>(std::ceil(fastest * dt / kSubstepMotion));
  return std::clamp(needed, 1, kMaxSubsteps);
}

void BulletSimulation::WriteBack() {
  for (BulletBody& body : bodies_)
    if (body.rigidbody() && !body.isKinematic()) body.WriteBack();
}

void BulletSimulation::CollectTouching(std::vector<uint64_t>& keys) const {
  keys.clear();
  int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const btCollisionObject& a = *m->getBody0();
    const btCollisionObject& b = *m->getBody1();
    if (!((a.getUserIndex3() | b.getUserIndex3()) & kTriggerObject)) continue;
    for (int p = 0; p < m->getNumContacts(); ++p) {
      const btManifoldPoint& point = m->getContactPoint(p);
      if (point.getDistance() > 0.0f) continue;
      // A manifold belongs to one compound child; its points say which.
      int slotA = SlotOf(a, point.m_index0);
      int slotB = SlotOf(b, point.m_index1);
      if (slotA >= 0 && slotB >= 0 && slotA != slotB)
        keys.push_back(TriggerContacts::Key(static_cast<uint32_t>(slotA), static_cast<uint32_t>(slotB)));
      break;
    }
  }
}

bool BulletSimulation::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers,
                               RaycastHit& hit) const {
  return RaycastAll(ray, maxDistance, layerMask, triggers, std::span<RaycastHit>(&hit, 1)) == 1;
}

std::size_t BulletSimulation::RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers,
                                         std::span<RaycastHit> hits) const {
  float length = glm::length(ray.direction);
  if (!(length > 0.0f) || !(maxDistance > 0.0f) || hits.empty()) return 0;
  float reach = std::min(maxDistance, kMaxRayLength);
  btVector3 from = ToBt(ray.origin);
  btVector3 to = ToBt(ray.origin + ray.direction / length * reach);
  BulletRayQuery query(*this, from, to, layerMask, triggers, hits);
  if (rayReach_.Holds(from, to))
    rayReach_.RayTest(from, query);
  else
    broadphase_->rayTest(from, to, query);
  for (RaycastHit& hit : hits.first(query.found())) {
    hit.point = FromBt(from.lerp(to, hit.distance));
    hit.distance *= reach;
  }
  return query.found();
}

void BulletSimulation::ReachRays(const RayReach& reach) { rayReach_.Gather(*broadphase_, ToBt(reach.min), ToBt(reach.max)); }

int BulletSimulation::SlotOf(const btCollisionObject& object, int childIndex) const {
  int slot = object.getUserIndex();
  if (slot < 0) {
    int body = object.getUserIndex2();
    slot = body >= 0 && body < bodySlots() ? bodies_[static_cast<std::size_t>(body)].ChildSlot(childIndex) : -1;
  }
  return ColliderAt(slot) ? slot : -1;
}

ContactSide BulletSimulation::Side(uint32_t slot) const {
  const BulletCollider& entry = colliders_[slot];
  return {entry.collider(), {entry.receivers[0], entry.receivers[1]}};
}

}  // namespace ch
