#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Transform.h"

namespace ch {

namespace {

// Exact at both ends, unlike a + (b - a) * t.
template <class T>
T Mix(T a, T b, float t) {
  return a * (1.0f - t) + b * t;
}

// Into [0, 360). A hair below 360 reads as 0, so rounding noise around an unturned object does not
// make a full turn to 360 degrees end almost at once.
float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  return wrapped >= 360.0f - 1e-3f ? 0.0f : wrapped;
}

// The Euler angles (0 to 360 degrees) that Euler() turns back into `q`.
Vec3 EulerDegrees(Quat q) {
  // Euler() builds Ry * Rx * Rz; glm matrices are indexed [column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  const float x = std::asin(sinX);
  float y, z;
  if (std::abs(sinX) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {  // looking straight up or down: only y + z or y - z is defined, so z takes 0
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return Vec3(Wrap360(Degrees(x)), Wrap360(Degrees(y)), Wrap360(Degrees(z)));
}

Quat EulerRotation(Vec3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

}  // namespace

void TweenState::CaptureStart() {
  started = true;
  switch (kind) {
    case TweenKind::Float:
      from.x = getter();
      break;
    case TweenKind::Move:
      from = transform->position();
      break;
    case TweenKind::MoveLocalX:
      from.x = transform->localPosition().x;
      break;
    case TweenKind::MoveLocalY:
      from.x = transform->localPosition().y;
      break;
    case TweenKind::LocalPath:
      path.Build(transform->localPosition());
      break;
    case TweenKind::Scale:
      from = transform->localScale();
      break;
    case TweenKind::Rotate:
      fromRotation = transform->rotation();
      from = EulerDegrees(fromRotation);
      toRotation = EulerRotation(to);
      break;
  }
}

void TweenState::Apply(float progress) {
  switch (kind) {
    case TweenKind::Float:
      setter(Mix(from.x, to.x, progress));
      break;
    case TweenKind::Move:
      transform->SetPosition(Mix(from, to, progress));
      break;
    case TweenKind::MoveLocalX:
      transform->SetLocalPosition(Vec3(Mix(from.x, to.x, progress), transform->localPosition().y,
                                       transform->localPosition().z));
      break;
    case TweenKind::MoveLocalY:
      transform->SetLocalPosition(Vec3(transform->localPosition().x, Mix(from.x, to.x, progress),
                                       transform->localPosition().z));
      break;
    case TweenKind::LocalPath:
      transform->SetLocalPosition(path.PointAt(progress));
      break;
    case TweenKind::Scale:
      transform->SetLocalScale(Mix(from, to, progress));
      break;
    case TweenKind::Rotate:
      if (progress <= 0.0f)
        transform->SetRotation(fromRotation);
      else if (progress >= 1.0f)
        transform->SetRotation(toRotation);
      else if (rotateMode == RotateMode::Shortest)
        transform->SetRotation(glm::slerp(fromRotation, toRotation, progress));
      else
        transform->SetRotation(EulerRotation(Mix(from, to, progress)));
      break;
  }
}

void TweenState::Recycle() {
  getter = nullptr;
  setter = nullptr;
  onUpdate = nullptr;
  onComplete = nullptr;
  transform = nullptr;
  owner = ObjectId{};
  alive = false;
  started = false;
  ease = Ease::OutQuad;
  loopType = LoopType::Restart;
  rotateMode = RotateMode::Shortest;
  duration = delayLeft = elapsed = 0.0f;
  loops = 1;
  loopsDone = 0;
  if (++generation == 0) generation = 1;  // 0 is the handle that names nothing
}

}  // namespace ch
