#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace ch {

class GameObject;

// Position, rotation and scale of a scene object, local to its parent; world values are derived.
// The world matrix, its inverse and the world rotation are kept until the local values of the
// object or of an ancestor change; the setters mark the object and its descendants, so objects
// that stand still (walls, floors) cost a flag test, not a walk of matrix products.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  const Vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 value) { SetLocal(localPosition_, value); }
  const Quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat value) { SetLocal(localRotation_, value); }
  const Vec3& localScale() const { return localScale_; }
  void SetLocalScale(Vec3 value) { SetLocal(localScale_, value); }
  // Drawing only: this frame's procedural motion of the object (a bob, a knife swing, a sliding
  // door panel), applied after the local transform to the object and everything below it. World
  // positions, colliders and agents never see it.
  const Mat4& motionOffset() const { return motionOffset_; }
  void SetMotionOffset(const Mat4& value) { motionOffset_ = value; }

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const { return parent_; }
  // Re-parents; with worldPositionStays the object keeps its place in the world.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  // Inline: layout passes walk every child of the UI each frame.
  Transform* GetChild(int index) const {
    return index < 0 || index >= childCount() ? nullptr : children_[static_cast<std::size_t>(index)];
  }
  // A descendant by name or by a path of names ("Canvas/Button").
  Transform* Find(std::string_view path) const;

  Mat4 localToWorld() const { return World().matrix; }
  // Changes whenever the world matrix may have: callers skip work for objects that did not move.
  std::uint64_t worldVersion() const { return World().version; }
  // Changes whenever any object gets another parent, or a caller reports a change that answers
  // about ancestors depend on (a canvas made or gone): those answers are kept until it moves on.
  static std::uint64_t hierarchyVersion() { return hierarchyVersion_; }
  static void NoteHierarchyChange() { ++hierarchyVersion_; }
  Vec3 position() const;
  void SetPosition(Vec3 world);
  Quat rotation() const { return WorldRotation(); }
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

  // The world matrix and its version, valid while moved_ is clear; its inverse, worked out at
  // the first point brought into local space after each rebuild.
  struct WorldCache {
    std::uint64_t version = 0;
    Mat4 matrix{1.0f};
    Mat4 inverse{1.0f};
    bool inverseKnown = false;
  };
  // Inline: colliders and bodies ask it of every object each physics sync.
  const WorldCache& World() const { return moved_ ? Rebuild() : world_; }
  const WorldCache& Rebuild() const;
  // Kept apart from the matrix: panels turned to the camera ask their owners' rotations, and
  // tying it to the matrix would rebuild the matrix of every owner that moved.
  const Quat& WorldRotation() const { return turned_ ? RebuildRotation() : worldRotation_; }
  const Quat& RebuildRotation() const;
  // Bit for bit: a value written again unchanged keeps the cache, and -0 or NaN never fool it.
  template <typename T>
  void SetLocal(T& field, const T& value) {
    if (SameBits(field, value)) return;
    field = value;
    MarkMoved();
  }
  // A marked object's descendants are all marked too, so the walk stops at the first object
  // marked both ways.
  void MarkMoved();

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1.0f};
  Mat4 motionOffset_{1.0f};
  mutable WorldCache world_;
  mutable Quat worldRotation_{1, 0, 0, 0};
  mutable bool moved_ = true;
  mutable bool turned_ = true;  // worldRotation_ is stale
  // The last world rotation set under a parent: what was asked, the parent's rotation then and the
  // local rotation that gave. While all three stand, asking the same again changes nothing.
  struct TurnAsked {
    Quat world, parent, local;
    bool known = false;
  };
  TurnAsked turnAsked_;
  static inline std::uint64_t hierarchyVersion_ = 1;
};

}  // namespace ch
