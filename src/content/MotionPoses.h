#pragma once
// The objects the procedural motion has posed: a pose goes into the object's
// Transform::motionOffset and is taken back at the next Clear, so a motion that has ended (a
// lid fallen shut, a finished swing) leaves no offset behind.
#include <vector>

#include "platform/scene.h"

namespace ch {

class MotionPoses {
 public:
  MotionPoses() { posed_.reserve(64); }

  void Set(GameObject& object, const Mat4& offset);
  // Puts every posed object that still exists back at rest.
  void Clear();
  std::size_t size() const { return posed_.size(); }

 private:
  std::vector<ObjectId> posed_;
};

}  // namespace ch
