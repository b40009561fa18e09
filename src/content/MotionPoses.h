#pragma once
// The visual offsets of this frame's procedural motion: for a scene object, a transform that
// the drawing applies after the object's own local transform. Gameplay never sees them, so a
// bobbing body or a sliding door panel moves no collider and no navigation agent.
#include <utility>
#include <vector>

#include "platform/scene.h"

namespace ch {

class MotionPoses {
 public:
  static MotionPoses& Get();

  void Clear() { poses_.clear(); }
  void Set(const GameObject& object, const Mat4& offset);
  // Call after the frame's Sets, before looking up.
  void Seal();
  // The object's offset this frame, or nullptr.
  const Mat4* Offset(const GameObject& object) const;
  std::size_t size() const { return poses_.size(); }

 private:
  std::vector<std::pair<const GameObject*, Mat4>> poses_;
};

}  // namespace ch
