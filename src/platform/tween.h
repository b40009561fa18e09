#pragma once
// Tweens as game code sees them: moves, local paths through points, scales, rotations and float
// tweens through a getter and a setter, each with a duration, a delay, loops, an easing and
// update and completion callbacks. All tweens advance once a frame, after the delayed calls and
// sequences and before LateUpdate, on the main thread.
//
//   TweenId id = Tween::Float(getter, setter, 1.0f, 2.5f, &gameObject())
//                    .OnUpdate([this] { ShowValue(); })
//                    .OnComplete([this] { Finish(); });
//   Tween::Kill(id);
//
// A tween's start values are read when it starts, that is at its first advance after its delay.
// A tween on a transform ends silently, without callbacks, when the transform's object is
// destroyed; a float tween does so when the owner object given at its start is destroyed.
// Give that owner whenever the callbacks touch a component.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/math.h"

namespace ch {

class GameObject;
class Transform;
class TweenManager;

// How the time of one loop maps to progress along the tween. The tweens' default is OutQuad.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

// Restart jumps back to the start at each new loop; Yoyo plays every second loop backwards.
enum class LoopType { Restart, Yoyo };

// Shortest turns the short way from the start rotation to the end rotation, so ending at
// (0, 0, 360) from (0, 0, 0) does not turn at all. FullTurn runs every Euler angle from its start
// value (0 to 360 degrees) to its end value, so the same tween turns once around z.
enum class RotateMode { Shortest, FullTurn };

// Full3D runs through the points in space. SideView2D runs in the x/y plane: the points' z is
// ignored and the object keeps the z it had when the tween started.
enum class PathMode { Full3D, SideView2D };

// Names one tween. It stays safe to use after the tween has ended: it then names nothing, and
// killing it does nothing. A default TweenId names nothing.
struct TweenId {
  uint32_t index = 0;
  uint32_t generation = 0;
  bool operator==(const TweenId&) const = default;
};

// A tween that has just been started, for setting its options in the statement that starts it.
// Every setter does nothing once the tween has ended.
class Tweener {
 public:
  Tweener(TweenManager& manager, TweenId id) : manager_(&manager), id_(id) {}

  // Waits this many seconds before the first loop; the start values are read after it.
  Tweener& SetDelay(float seconds);
  // Plays `count` loops in all; -1 loops forever. 0 and 1 both play once.
  Tweener& SetLoops(int count, LoopType type = LoopType::Restart);
  Tweener& SetEase(Ease ease);
  // Runs after every advance that moved the value, including the last one.
  Tweener& OnUpdate(std::function<void()> callback);
  // Runs once, after the value has been set exactly to where the last loop ends.
  Tweener& OnComplete(std::function<void()> callback);

  TweenId id() const { return id_; }
  operator TweenId() const { return id_; }

 private:
  TweenManager* manager_;
  TweenId id_;
};

// Starts and stops tweens on the manager the app installs.
class Tween {
 public:
  // From getter() to `endValue`, passing every value to setter(). Dropped with `owner`, if given.
  static Tweener Float(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                       float duration, const GameObject* owner = nullptr);
  // The world position.
  static Tweener Move(Transform& target, Vec3 endPosition, float duration);
  static Tweener MoveLocalX(Transform& target, float endX, float duration);
  static Tweener MoveLocalY(Transform& target, float endY, float duration);
  // The local position along a Catmull-Rom curve from where the object is through `points`,
  // at an even speed: each segment is measured with `samplesPerSegment` samples.
  static Tweener LocalPath(Transform& target, std::span<const Vec3> points, float duration,
                           PathMode mode = PathMode::Full3D, int samplesPerSegment = 10);
  // The local scale.
  static Tweener Scale(Transform& target, Vec3 endScale, float duration);
  // The world rotation, to Euler angles in degrees (z, then x, then y, as Euler() in math.h).
  static Tweener Rotate(Transform& target, Vec3 endEulerDegrees, float duration,
                        RotateMode mode = RotateMode::Shortest);

  // Stops a tween where it is, without completing it: OnComplete does not run.
  static void Kill(TweenId id);
  // Kills every tween, the same way.
  static void KillAll();
  // Whether the tween is still running (or waiting for its delay).
  static bool IsActive(TweenId id);
};

}  // namespace ch
