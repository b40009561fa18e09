/*
 * Adds a small z turn each frame, scaled by the frame time and normalized so that rounding errors
 * do not build up.
 */
#include "ui/RotateObject.h"

namespace ch {

CH_REGISTER_COMPONENT(RotateObject);

void RotateObject::Update() {
  const Quat turn = glm::angleAxis(Radians(speed * Time::deltaTime()), Vec3(0, 0, 1));
  transform().SetLocalRotation(glm::normalize(transform().localRotation() * turn));
}

}  // namespace ch
