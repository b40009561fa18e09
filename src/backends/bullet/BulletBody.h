#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "backends/bullet/BulletCollider.h"
#include "platform/physics.h"

namespace ch {

// The Bullet side of one registered Rigidbody. A body with one solid collider is that collider's
// shape, placed where the collider is (so Bullet's contacts reach ahead of it and a fast body stops
// at a wall instead of sinking in); one with several holds them in a compound shape placed at its
// object. Kinematic bodies follow their Transform; dynamic ones are teleported when game code moved
// their Transform, and write their pose back after each step.
class BulletBody {
 public:
  // Room for the colliders a body gathers as its parts are shown and hidden during play.
  static constexpr std::size_t kChildRoom = 16;

  explicit BulletBody(Rigidbody& rigidbody) : rigidbody_(&rigidbody) { children.reserve(kChildRoom); }

  Rigidbody* rigidbody() const { return rigidbody_; }
  // Unregistered: the next sync tears it down.
  void Forget() { rigidbody_ = nullptr; }
  bool isKinematic() const { return mode_.kinematic; }
  float speed() const { return body_->getLinearVelocity().length(); }

  // Mass, kinematic flag, gravity or rotation lock differ from what the body was built with.
  bool ModeChanged() const;
  // Builds the shape from `children` (their shapes and poses), applies the mode and puts the body
  // into the world where its Transform is.
  void Rebuild(btDiscreteDynamicsWorld& world, const std::vector<BulletCollider>& colliders, btCollisionShape& empty,
               int slot);
  void RemoveFrom(btDiscreteDynamicsWorld& world);
  // Out of the world and freed; the slot can take another Rigidbody.
  void Release(btDiscreteDynamicsWorld& world);
  // Before a step: follow or teleport to the Transform, keep the colliders where their Transforms
  // are, and hand on the velocities and torque that game code set.
  void SyncPose(btDiscreteDynamicsWorld& world, const std::vector<BulletCollider>& colliders);
  void SyncCompoundChildren(btDiscreteDynamicsWorld& world, const std::vector<BulletCollider>& colliders);
  void ApplyMotion();
  // After a step (dynamic bodies): pose to the Transform, velocities to the Rigidbody.
  void WriteBack();
  // The collider slot of a compound child (any index for a single-collider body), or -1.
  int ChildSlot(int childIndex) const;

  std::vector<int> children;  // collider slots, in the compound's child order
  bool dirty = true;          // rebuild before the next step

 private:
  struct Mode {
    float mass = 0.0f;
    bool kinematic = false;
    bool gravity = false;
    bool freeze = false;
    bool operator==(const Mode&) const = default;
  };
  static Mode ModeOf(const Rigidbody& rigidbody);
  bool isSingleShape() const { return children.size() == 1; }
  btCollisionShape* BuildShape(const std::vector<BulletCollider>& colliders, btCollisionShape& empty,
                               const btTransform& objectPose);
  void ApplyMode(const btDiscreteDynamicsWorld& world);
  void MoveTo(btDiscreteDynamicsWorld& world, const btTransform& pose);
  // Whether the Transform's world matrix moved on since it was last noted; notes it.
  bool TransformMoved();
  void NoteTransform();
  bool SameAsLastCheck(const btTransform& target) const;
  void NoteCheck(const btTransform& target);

  Rigidbody* rigidbody_;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
  btTransform local_ = btTransform::getIdentity();  // the body's frame in its object's space
  Mode mode_;
  Mat4 lastWorld_{0.0f};  // the Transform as we last left it
  std::uint64_t lastVersion_ = 0;  // its world version then; 0 is never one
  // A one-collider body's last check against its collider's pose: that pose and the body's then.
  btTransform checkedTarget_, checkedPose_;
  bool checked_ = false;
  bool inWorld_ = false;
};

}  // namespace ch
