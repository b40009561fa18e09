#pragma once
#include <cstdint>
#include <functional>

#include "engine/tween/TweenPath.h"
#include "platform/math.h"
#include "platform/scene/Ref.h"
#include "platform/tween.h"

namespace ch {

class Transform;

enum class TweenKind : uint8_t { Float, Move, MoveLocalX, MoveLocalY, LocalPath, Scale, Rotate };

// One tween in the manager's pool: what it moves, its timing, and its callbacks. A slot is reused
// after the tween ends; its generation tells old handles apart from the new tween.
struct TweenState {
  uint32_t index = 0;  // the slot's place in the pool, set once
  uint32_t generation = 1;
  bool alive = false;
  bool started = false;
  TweenKind kind = TweenKind::Float;
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  RotateMode rotateMode = RotateMode::Shortest;

  float duration = 0.0f;
  float delayLeft = 0.0f;
  float elapsed = 0.0f;  // within the current loop
  int loops = 1;         // -1: forever
  int loopsDone = 0;     // for endless tweens only its parity is kept

  ObjectId owner;  // index 0: no owner
  Transform* transform = nullptr;
  Vec3 from{0.0f};  // Float and the one-axis moves use x
  Vec3 to{0.0f};
  Quat fromRotation{1, 0, 0, 0};
  Quat toRotation{1, 0, 0, 0};
  TweenPath path;

  std::function<float()> getter;
  std::function<void(float)> setter;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

  TweenId id() const { return TweenId{index, generation}; }
  bool hasOwner() const { return owner.index != 0; }
  bool endless() const { return loops < 0; }
  // Reads the start values, once the delay is over.
  void CaptureStart();
  // Puts the value at `progress` (0 = start, 1 = end); both ends land exactly.
  void Apply(float progress);
  // Frees the callbacks and makes the slot ready for a new tween, keeping the path's memory.
  void Recycle();
};

}  // namespace ch
