/*
 * Remembers posed objects by id, not by pointer, so Clear can skip those that have since been
 * destroyed.
 */
#include "content/MotionPoses.h"

namespace ch {

void MotionPoses::Set(GameObject& object, const Mat4& offset) {
  object.transform().SetMotionOffset(offset);
  posed_.push_back(IdOf(&object));
}

void MotionPoses::Clear() {
  for (ObjectId id : posed_)
    if (GameObject* object = LookupObject(id)) object->transform().SetMotionOffset(Mat4(1.0f));
  posed_.clear();
}

}  // namespace ch
