#include "backends/bullet/BulletCollider.h"

#include <algorithm>

namespace ch {

using namespace bullet;

namespace {

// Bullet's default margin, made smaller for boxes thinner than twice of it.
constexpr float kBoxMargin = 0.04f;
// Flat boxes (a button's face) keep this much thickness so rays and contacts still find them.
constexpr float kMinHalfExtent = 0.005f;
// A world scale read back from a turning object's matrix wobbles in its last bits; a shape is
// rebuilt only when its measures really change, by more than this part of them.
constexpr float kShapeTolerance = 1e-4f;

// The shape's measures in world units: half extents, or radius (and cylinder length).
Vec4 DimsOf(Collider::Shape shape, Vec3 measures, Vec3 scale) {
  switch (shape) {
    case Collider::Shape::Box:
      return Vec4(glm::max(glm::abs(measures * scale) * 0.5f, Vec3(kMinHalfExtent)), 0.0f);
    case Collider::Shape::Sphere:
      return Vec4(std::abs(measures.x) * std::max({scale.x, scale.y, scale.z}), 0.0f, 0.0f, 0.0f);
    case Collider::Shape::Capsule: {
      float radius = std::abs(measures.x) * std::max(scale.x, scale.z);
      float height = std::abs(measures.y) * scale.y;
      return Vec4(radius, std::max(0.0f, height - 2.0f * radius), 0.0f, 0.0f);
    }
  }
  return Vec4(0.0f);
}

bool SameDims(Vec4 a, Vec4 b) {
  for (int i = 0; i < 4; ++i)
    if (std::abs(a[i] - b[i]) > kShapeTolerance * std::max(std::abs(a[i]), std::abs(b[i]))) return false;
  return true;
}

std::unique_ptr<btCollisionShape> MakeShape(Collider::Shape shape, Vec4 dims) {
  switch (shape) {
    case Collider::Shape::Box: {
      auto box = std::make_unique<btBoxShape>(btVector3(dims.x, dims.y, dims.z));
      box->setMargin(std::min(kBoxMargin, 0.5f * std::min({dims.x, dims.y, dims.z})));
      return box;
    }
    case Collider::Shape::Sphere:
      return std::make_unique<btSphereShape>(dims.x);
    case Collider::Shape::Capsule:
      return std::make_unique<btCapsuleShape>(dims.x, dims.y);
  }
  return nullptr;
}

}  // namespace

BulletCollider::Change BulletCollider::Refresh(std::vector<std::unique_ptr<btCollisionShape>>& retired) {
  if (Unchanged()) return {};
  const Collider& c = *collider_;
  const std::uint64_t version = transform_->worldVersion();
  const Vec3 measures = MeasuresOf(c);
  const Mat4 world = transform_->localToWorld();
  Change change;
  change.pose = true;
  change.trigger = shape_ && c.isTrigger() != trigger_;
  Vec4 dims = DimsOf(kind_, measures, ScaleOf(world));
  if (!shape_ || !SameDims(dims, dims_)) {
    if (shape_) retired.push_back(std::move(shape_));
    shape_ = MakeShape(kind_, dims);
    dims_ = dims;
    change.shape = true;
  }
  pose_ = PoseOf(world, c.center());
  version_ = version;
  fieldsVersion_ = c.fieldsVersion();
  trigger_ = c.isTrigger();
  return change;
}

void BulletCollider::AddObject(btCollisionWorld& world, int slot) {
  bool isStatic = body < 0;
  object_ = std::make_unique<btCollisionObject>();
  object_->setCollisionShape(shape_.get());
  object_->setWorldTransform(pose_);
  object_->setUserIndex(slot);
  object_->setUserIndex2(body);
  const bool rayOnly = collider_->gameObject().layer == Physics::kRayOnlyLayer;
  object_->setUserIndex3((trigger_ ? kTriggerObject : 0) | (isStatic ? kStaticObject : 0) |
                         (rayOnly ? kRayOnlyObject : 0));
  int flags = isStatic ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
  if (trigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object_->setCollisionFlags(flags);
  // Static objects sleep so the world never refreshes their bounds; we do when they move.
  object_->forceActivationState(isStatic ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
  world.addCollisionObject(object_.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
}

void BulletCollider::RemoveObject(btCollisionWorld& world) {
  if (!object_) return;
  world.removeCollisionObject(object_.get());
  object_.reset();
}

void BulletCollider::MoveObject(btCollisionWorld& world) {
  object_->setWorldTransform(pose_);
  world.updateSingleAabb(object_.get());
}

void BulletCollider::ReplaceObjectShape(btCollisionWorld& world) {
  // Pairs cache algorithms made for the old shape: leave and re-enter the broadphase.
  world.removeCollisionObject(object_.get());
  object_->setCollisionShape(shape_.get());
  object_->setWorldTransform(pose_);
  world.addCollisionObject(object_.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
}

}  // namespace ch
