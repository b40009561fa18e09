#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/tween/TweenPool.h"
#include "platform/scene/FrameSystem.h"
#include "platform/tween.h"

namespace ch {

class GameObject;
class Transform;

// Runs every tween: advances them once a frame (AdvanceTweens) and runs their callbacks.
// Advancing allocates nothing; memory is taken only when tweens are started.
// A tween started inside a callback first advances at the next frame; any tween may be killed
// from inside a callback.
class TweenManager final : public FrameSystem {
 public:
  explicit TweenManager(std::size_t capacity = 1024);
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The manager behind the Tween facade: the one in the installed Services.
  static TweenManager& Get();

  Tweener Float(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                float duration, const GameObject* owner = nullptr);
  Tweener Move(Transform& target, Vec3 endPosition, float duration);
  Tweener MoveLocalX(Transform& target, float endX, float duration);
  Tweener MoveLocalY(Transform& target, float endY, float duration);
  Tweener LocalPath(Transform& target, std::span<const Vec3> points, float duration, PathMode mode,
                    int samplesPerSegment);
  Tweener Scale(Transform& target, Vec3 endScale, float duration);
  Tweener Rotate(Transform& target, Vec3 endEulerDegrees, float duration, RotateMode mode);

  void Kill(TweenId id);
  void KillAll();
  bool IsActive(TweenId id) const;
  // Tweens running or waiting for their delay.
  std::size_t activeCount() const { return liveCount_; }

  void AdvanceTweens(float dt) override;

  // The live tween behind `id`, or nullptr once it has ended (for Tweener).
  TweenState* Find(TweenId id);

 private:
  TweenState& Start(TweenKind kind, float duration, const GameObject* owner);
  TweenState& StartOn(TweenKind kind, Transform& target, float duration);
  Tweener HandleOf(const TweenState& tween);
  void Advance(TweenState& tween, float dt);
  void Complete(TweenState& tween);
  void End(TweenState& tween);
  bool OwnerGone(const TweenState& tween) const;
  void RunOnUpdate(TweenState& tween);
  // Drops the ended tweens from the running list, keeping the order of the others.
  void Sweep();

  TweenPool pool_;
  std::vector<uint32_t> running_;  // pool indices in start order; ended ones until the next sweep
  std::size_t liveCount_ = 0;
  bool advancing_ = false;
};

}  // namespace ch
