#pragma once
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace ch {

class GameObject;

// Position, rotation and scale of a scene object, local to its parent; world values are derived.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Vec3 localPosition{0.0f};
  Quat localRotation{1, 0, 0, 0};
  Vec3 localScale{1.0f};
  // Drawing only: this frame's procedural motion of the object (a bob, a knife swing, a sliding
  // door panel), applied after the local transform to the object and everything below it. World
  // positions, colliders and agents never see it.
  Mat4 motionOffset{1.0f};

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const { return parent_; }
  // Re-parents; with worldPositionStays the object keeps its place in the world.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // A descendant by name or by a path of names ("Canvas/Button").
  Transform* Find(std::string_view path) const;

  Mat4 localToWorld() const;
  Vec3 position() const;
  void SetPosition(Vec3 world);
  Quat rotation() const;
  void SetRotation(Quat world);
  Vec3 lossyScale() const;
  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
  // Moves along the object's own axes.
  void Translate(Vec3 localDelta);
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

 private:
  friend class Runtime;
  void DetachChild(Transform* child);

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace ch
