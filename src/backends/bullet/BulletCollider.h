#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "backends/bullet/BulletMath.h"
#include "platform/physics.h"

namespace ch {

// The Bullet side of one registered Collider: its shape and world pose, and its own collision
// object when it has one (triggers, and static geometry). A solid collider of a rigid body has
// no object of its own: it is a child of the body's compound shape.
class BulletCollider {
 public:
  struct Change {
    bool shape = false;    // a new shape replaced the old one
    bool pose = false;     // the world pose may have moved
    bool trigger = false;  // isTrigger flipped
  };

  explicit BulletCollider(Collider& collider)
      : collider_(&collider), transform_(&collider.transform()), kind_(collider.shape()) {}

  Collider* collider() const { return collider_; }
  // Unregistered: queries skip it and the next sync tears it down.
  void Forget() { collider_ = nullptr; }

  // Rereads the collider's transform and fields. A replaced shape goes to `retired`, because a
  // body's compound may still hold it until the body is rebuilt.
  Change Refresh(std::vector<std::unique_ptr<btCollisionShape>>& retired);
  // Transform and fields have not moved on since the last refresh: it would change nothing.
  // Inline, as most colliders stand still and this is the whole of what each of them costs a sync.
  bool Unchanged() const {
    return shape_ && transform_->worldVersion() == version_ && collider_->fieldsVersion() == fieldsVersion_;
  }
  btCollisionShape* shape() const { return shape_.get(); }
  std::unique_ptr<btCollisionShape> TakeShape() { return std::move(shape_); }
  const btTransform& pose() const { return pose_; }
  bool isTrigger() const { return trigger_; }
  bool hasOwnObject() const { return object_ != nullptr; }
  // A trigger, or a solid without a body, sits in the world as an object of its own.
  bool needsOwnObject() const { return trigger_ || body < 0; }

  void AddObject(btCollisionWorld& world, int slot);
  void RemoveObject(btCollisionWorld& world);
  void MoveObject(btCollisionWorld& world);
  void ReplaceObjectShape(btCollisionWorld& world);

  int body = -1;        // the slot of the body it moves with, or -1 for static geometry
  bool placed = false;  // in the world, as its own object or in its body's compound
  ObjectId receivers[2];

 private:
  // The measures the scene sets on the collider, by its kind: a box's size, a sphere's radius, a
  // capsule's radius and height.
  Vec3 MeasuresOf(const Collider& c) const {
    switch (kind_) {
      case Collider::Shape::Box:
        return static_cast<const BoxCollider&>(c).size();
      case Collider::Shape::Sphere:
        return Vec3(static_cast<const SphereCollider&>(c).radius(), 0.0f, 0.0f);
      case Collider::Shape::Capsule: {
        const auto& capsule = static_cast<const CapsuleCollider&>(c);
        return Vec3(capsule.radius(), capsule.height(), 0.0f);
      }
    }
    return Vec3(0.0f);
  }

  Collider* collider_;
  const Transform* transform_;  // a component never changes objects: read once
  Collider::Shape kind_;  // a collider's kind is its class: read once, not at every sync
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> object_;
  btTransform pose_ = btTransform::getIdentity();
  std::uint64_t version_ = 0;  // of the Transform's world matrix last read
  std::uint64_t fieldsVersion_ = 0;  // of the collider's fields last read
  Vec4 dims_{0.0f};
  bool trigger_ = false;
};

}  // namespace ch
