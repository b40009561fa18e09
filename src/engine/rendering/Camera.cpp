/*
 * Converts between world and screen space and finds the main camera. Cameras join a shared list
 * when enabled and leave it when disabled, and main takes the first match in that order. Both
 * conversions use projection times view and the current Screen size, with y growing upwards from
 * the bottom edge.
 */
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "platform/rendering.h"

namespace ch {

CH_REGISTER_COMPONENT(Camera);

namespace {
// Enabled cameras, kept here so finding the main one each frame allocates nothing.
std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

Camera* Camera::main() {
  for (Camera* c : EnabledCameras())
    if (c->gameObject().CompareTag("MainCamera") && !c->gameObject().destroyed()) return c;
  return nullptr;
}

Mat4 Camera::view() const {
  // Scale is left out, so a scaled object does not distort the view.
  Mat4 world = glm::translate(Mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
  return glm::inverse(world);
}

Mat4 Camera::projection() const {
  // The lower bound of 1 avoids dividing by a zero height.
  float aspect = static_cast<float>(Screen::width()) / static_cast<float>(std::max(1, Screen::height()));
  return glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearClip, farClip);
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
  // Maps pixels to -1..1: on a screen 720 wide, x 0 gives -1, 360 gives 0 and 720 gives 1.
  Vec2 ndc(2.0f * screenPoint.x / float(Screen::width()) - 1.0f, 2.0f * screenPoint.y / float(Screen::height()) - 1.0f);
  Mat4 inverse = glm::inverse(projection() * view());
  // Depths -1 and 1 are the near and far planes, matching the _NO projection above; a change of
  // depth range there must be made here too.
  Vec4 nearPoint = inverse * Vec4(ndc, -1.0f, 1.0f);
  Vec4 farPoint = inverse * Vec4(ndc, 1.0f, 1.0f);
  Vec3 a = Vec3(nearPoint) / nearPoint.w;
  Vec3 b = Vec3(farPoint) / farPoint.w;
  return Ray{transform().position(), glm::normalize(b - a)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec4 clip = projection() * view() * Vec4(world, 1.0f);
  // A point level with the camera has w 0 and cannot be divided.
  if (clip.w == 0.0f) return Vec3(0.0f);
  Vec3 ndc = Vec3(clip) / clip.w;
  // The third component is the distance along the view direction, negative for a point behind the
  // camera.
  return Vec3((ndc.x + 1.0f) * 0.5f * float(Screen::width()), (ndc.y + 1.0f) * 0.5f * float(Screen::height()), clip.w);
}

void Camera::ReadFields(FieldReader& fields) {
  fields.Optional("fieldOfView", fieldOfView);
  fields.Optional("nearClip", nearClip);
  fields.Optional("farClip", farClip);
  fields.Optional("background", background);
}

}  // namespace ch
