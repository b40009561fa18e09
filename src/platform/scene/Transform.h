#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace ch {

class GameObject;

// Position, rotation and scale of a scene object, local to its parent; world values are derived.
// The world matrix is kept until the local values of the object or of an ancestor change, so
// objects that stand still (walls, floors) cost a comparison, not a walk of matrix products.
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

  Mat4 localToWorld() const { return World().matrix; }
  // Changes whenever the world matrix may have: callers skip work for objects that did not move.
  std::uint64_t worldVersion() const { return World().version; }
  // Changes whenever any object gets another parent, or a caller reports a change that answers
  // about ancestors depend on (a canvas made or gone): those answers are kept until it moves on.
  static std::uint64_t hierarchyVersion() { return hierarchyVersion_; }
  static void NoteHierarchyChange() { ++hierarchyVersion_; }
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

  // The world matrix and the local values and parent it was made from.
  struct WorldCache {
    Vec3 position{0.0f};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1.0f};
    const Transform* parent = nullptr;
    std::uint64_t parentVersion = 0;
    std::uint64_t version = 0;  // 0: never made
    Mat4 matrix{1.0f};
  };
  // Inline: colliders and bodies ask it of every object each physics sync.
  const WorldCache& World() const {
    const std::uint64_t parentVersion = parent_ ? parent_->World().version : 0;
    return CacheHolds(parentVersion) ? world_ : Rebuild(parentVersion);
  }
  // Bit for bit: a value written again unchanged keeps the cache, and -0 or NaN never fool it.
  bool CacheHolds(std::uint64_t parentVersion) const {
    return world_.version != 0 && world_.parent == parent_ && world_.parentVersion == parentVersion &&
           std::memcmp(&world_.position, &localPosition, sizeof(Vec3)) == 0 &&
           std::memcmp(&world_.rotation, &localRotation, sizeof(Quat)) == 0 &&
           std::memcmp(&world_.scale, &localScale, sizeof(Vec3)) == 0;
  }
  const WorldCache& Rebuild(std::uint64_t parentVersion) const;

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable WorldCache world_;
  static inline std::uint64_t hierarchyVersion_ = 1;
};

}  // namespace ch
