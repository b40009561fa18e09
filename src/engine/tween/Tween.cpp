/*
 * A static front for tweens: each call goes to the TweenManager in the installed Services, so
 * those must be in place first. The starting calls return a Tweener for setting delay, loops, ease
 * and callbacks.
 */
#include "platform/tween.h"

#include <utility>

#include "engine/tween/TweenManager.h"

namespace ch {

// The getter is read once, when the delay is over; the setter then runs at each advance. Without
// an owner the tween lives until it completes or is killed.
Tweener Tween::Float(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                     float duration, const GameObject* owner) {
  return TweenManager::Get().Float(std::move(getter), std::move(setter), endValue, duration, owner);
}

Tweener Tween::Move(Transform& target, Vec3 endPosition, float duration) {
  return TweenManager::Get().Move(target, endPosition, duration);
}

Tweener Tween::MoveLocalX(Transform& target, float endX, float duration) {
  return TweenManager::Get().MoveLocalX(target, endX, duration);
}

Tweener Tween::MoveLocalY(Transform& target, float endY, float duration) {
  return TweenManager::Get().MoveLocalY(target, endY, duration);
}

Tweener Tween::LocalPath(Transform& target, std::span<const Vec3> points, float duration, PathMode mode,
                         int samplesPerSegment) {
  return TweenManager::Get().LocalPath(target, points, duration, mode, samplesPerSegment);
}

Tweener Tween::Scale(Transform& target, Vec3 endScale, float duration) {
  return TweenManager::Get().Scale(target, endScale, duration);
}

Tweener Tween::Rotate(Transform& target, Vec3 endEulerDegrees, float duration, RotateMode mode) {
  return TweenManager::Get().Rotate(target, endEulerDegrees, duration, mode);
}

// An id whose tween has already ended matches nothing, so killing it again does no harm.
void Tween::Kill(TweenId id) { TweenManager::Get().Kill(id); }

void Tween::KillAll() { TweenManager::Get().KillAll(); }

bool Tween::IsActive(TweenId id) { return TweenManager::Get().IsActive(id); }

}  // namespace ch
