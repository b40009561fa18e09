#include "content/MotionPoses.h"

#include <algorithm>
#include <functional>

namespace ch {

MotionPoses& MotionPoses::Get() {
  static MotionPoses poses;
  return poses;
}

void MotionPoses::Set(const GameObject& object, const Mat4& offset) { poses_.emplace_back(&object, offset); }

void MotionPoses::Seal() {
  std::sort(poses_.begin(), poses_.end(),
            [](const auto& a, const auto& b) { return std::less<const GameObject*>()(a.first, b.first); });
}

const Mat4* MotionPoses::Offset(const GameObject& object) const {
  auto it = std::lower_bound(poses_.begin(), poses_.end(), &object,
                             [](const auto& entry, const GameObject* key) { return std::less<const GameObject*>()(entry.first, key); });
  return it != poses_.end() && it->first == &object ? &it->second : nullptr;
}

}  // namespace ch
