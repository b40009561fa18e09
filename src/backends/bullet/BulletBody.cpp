#include "backends/bullet/BulletBody.h"

#include <algorithm>

namespace ch {

using namespace bullet;

namespace {
constexpr float kMinMass = 0.001f;
}  // namespace

BulletBody::Mode BulletBody::ModeOf(const Rigidbody& r) {
  return {std::max(r.mass, kMinMass), r.isKinematic, r.useGravity, r.freezeRotation};
}

bool BulletBody::ModeChanged() const { return !(ModeOf(*rigidbody_) == mode_); }

void BulletBody::Rebuild(btDiscreteDynamicsWorld& world, const std::vector<BulletCollider>& colliders,
                         btCollisionShape& empty, int slot) {
  RemoveFrom(world);
  NoteTransform();
  btTransform objectPose = PoseOf(lastWorld_);
  btCollisionShape* shape = BuildShape(colliders, empty, objectPose);
  if (!body_) body_ = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, shape));
  body_->setWorldTransform(objectPose * local_);
  body_->setInterpolationWorldTransform(objectPose * local_);
  body_->setUserIndex(-1);
  body_->setUserIndex2(slot);
  ApplyMode(world);
  world.addRigidBody(body_.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  inWorld_ = true;
  dirty = false;
}

btCollisionShape* BulletBody::BuildShape(const std::vector<BulletCollider>& colliders, btCollisionShape& empty,
                                         const btTransform& objectPose) {
  std::unique_ptr<btCompoundShape> compound;
  btCollisionShape* shape = &empty;
  local_ = btTransform::getIdentity();
  if (isSingleShape()) {
    const BulletCollider& only = colliders[static_cast<std::size_t>(children[0])];
    local_ = objectPose.inverse() * only.pose();
    shape = only.shape();
  } else if (!children.empty()) {
    compound = std::make_unique<btCompoundShape>(false, static_cast<int>(children.size()));
    btTransform toLocal = objectPose.inverse();
    for (int child : children) {
      const BulletCollider& c = colliders[static_cast<std::size_t>(child)];
      compound->addChildShape(toLocal * c.pose(), c.shape());
    }
    shape = compound.get();
  }
  if (body_) body_->setCollisionShape(shape);
  compound_ = std::move(compound);  // the old compound goes only now that the body let go of it
  return shape;
}

void BulletBody::ApplyMode(const btDiscreteDynamicsWorld& world) {
  Mode mode = ModeOf(*rigidbody_);
  bool leavesKinematic = mode_.kinematic && !mode.kinematic;
  if (mode.kinematic) {
    body_->setMassProps(0.0f, btVector3(0, 0, 0));
    body_->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    body_->setUserIndex3(0);
  } else {
    btVector3 inertia(0, 0, 0);
    if (!children.empty()) body_->getCollisionShape()->calculateLocalInertia(mode.mass, inertia);
    body_->setMassProps(mode.mass, inertia);
    body_->setCollisionFlags(0);
    body_->setUserIndex3(kDynamicObject);
  }
  if (leavesKinematic) {
    // The velocity Bullet derived while it was moved by hand would fling it.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
  }
  body_->updateInertiaTensor();
  body_->setAngularFactor(mode.freeze ? 0.0f : 1.0f);
  body_->setFlags(mode.gravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
  body_->setGravity(mode.gravity ? world.getGravity() : btVector3(0, 0, 0));
  body_->forceActivationState(DISABLE_DEACTIVATION);
  mode_ = mode;
}

void BulletBody::RemoveFrom(btDiscreteDynamicsWorld& world) {
  if (!inWorld_) return;
  world.removeRigidBody(body_.get());
  inWorld_ = false;
}

void BulletBody::Release(btDiscreteDynamicsWorld& world) {
  RemoveFrom(world);
  body_.reset();
  compound_.reset();
  children.clear();
}

void BulletBody::SyncPose(btDiscreteDynamicsWorld& world, const std::vector<BulletCollider>& colliders) {
  const bool moved = TransformMoved();
  if (!isSingleShape()) {
    if (moved) MoveTo(world, PoseOf(lastWorld_));
    return;
  }
  // The body is its one collider: it sits where that collider's Transform puts it.
  const btTransform& target = colliders[static_cast<std::size_t>(children[0])].pose();
  if (!moved && SameAsLastCheck(target)) return;
  if (!moved && NearlyEqual(target, body_->getWorldTransform())) {
    NoteCheck(target);
    return;
  }
  // Only a dynamic body's pose goes back through its frame; a kinematic one gets its frame
  // afresh when it is rebuilt as dynamic.
  if (!mode_.kinematic) local_ = PoseOf(lastWorld_).inverse() * target;
  MoveTo(world, target);
  NoteCheck(target);
}

// Most bodies stand still: an unchanged world version answers for them without comparing the
// matrices. A new version with the very same matrix still counts as standing still.
bool BulletBody::TransformMoved() {
  const Transform& transform = rigidbody_->transform();
  if (transform.worldVersion() == lastVersion_) return false;
  const Mat4 before = lastWorld_;
  NoteTransform();
  return lastWorld_ != before;
}

void BulletBody::NoteTransform() {
  const Transform& transform = rigidbody_->transform();
  lastWorld_ = transform.localToWorld();
  lastVersion_ = transform.worldVersion();
}

// After a check the body stands at the target or near enough; while neither has moved since,
// that still holds, without working out the two rotations again.
bool BulletBody::SameAsLastCheck(const btTransform& target) const {
  return checked_ && SameBits(target, checkedTarget_) && SameBits(body_->getWorldTransform(), checkedPose_);
}

void BulletBody::NoteCheck(const btTransform& target) {
  checkedTarget_ = target;
  checkedPose_ = body_->getWorldTransform();
  checked_ = true;
}

void BulletBody::MoveTo(btDiscreteDynamicsWorld& world, const btTransform& pose) {
  body_->setWorldTransform(pose);
  // Every body placed by its Transform jumps there: a kinematic crewmate walked by its agent is
  // put in its new place, it does not shove the player with the velocity of the move.
  body_->setInterpolationWorldTransform(pose);
  world.updateSingleAabb(body_.get());
}

void BulletBody::SyncCompoundChildren(btDiscreteDynamicsWorld& world, const std::vector<BulletCollider>& colliders) {
  if (children.size() < 2) return;
  btTransform toLocal = body_->getWorldTransform().inverse();
  bool moved = false;
  for (std::size_t i = 0; i < children.size(); ++i) {
    btTransform local = toLocal * colliders[static_cast<std::size_t>(children[i])].pose();
    int index = static_cast<int>(i);
    if (NearlyEqual(local, compound_->getChildTransform(index))) continue;
    compound_->updateChildTransform(index, local, false);
    moved = true;
  }
  if (!moved) return;
  compound_->recalculateLocalAabb();
  world.updateSingleAabb(body_.get());
}

void BulletBody::ApplyMotion() {
  Rigidbody::Requests asked = rigidbody_->TakeRequests();
  if (mode_.kinematic) return;
  if (asked.velocity) body_->setLinearVelocity(ToBt(*asked.velocity));
  if (asked.angularVelocity) body_->setAngularVelocity(ToBt(*asked.angularVelocity));
  if (mode_.freeze) body_->setAngularVelocity(btVector3(0, 0, 0));
  if (asked.torqueImpulse != Vec3(0.0f)) body_->applyTorqueImpulse(ToBt(asked.torqueImpulse));
}

void BulletBody::WriteBack() {
  Rigidbody& r = *rigidbody_;
  btTransform pose = body_->getWorldTransform() * local_.inverse();
  Transform& transform = r.transform();
  transform.SetPosition(FromBt(pose.getOrigin()));
  transform.SetRotation(FromBt(pose.getRotation()));
  NoteTransform();
  r.StoreStepResult(FromBt(body_->getLinearVelocity()), FromBt(body_->getAngularVelocity()));
}

int BulletBody::ChildSlot(int childIndex) const {
  if (isSingleShape()) return children[0];
  return childIndex >= 0 && childIndex < static_cast<int>(children.size())
             ? children[static_cast<std::size_t>(childIndex)]
             : -1;
}

}  // namespace ch
