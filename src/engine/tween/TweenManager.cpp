/*
 * Starts, advances and ends tweens kept in pool slots, with the running list holding their indices
 * in start order. Each advance checks the owner, uses up the delay, captures the start value once,
 * moves the clock, then applies the eased position and runs the callbacks. Ending a tween only
 * marks it; its slot goes back to the pool in the sweep after the loop, so references and
 * callbacks in use stay valid. Handles carry a generation, which keeps an old one from reaching a
 * slot's next tween.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/tween/TweenEasing.h"
#include "platform/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Transform.h"

namespace ch {

namespace {

// Moves the tween's clock on by `dt`; true once its last loop has ended.
bool AdvanceClock(TweenState& tween, float dt) {
  // Avoids dividing by zero: a finite tween of no length completes at its first advance, while an
  // endless one keeps running and holds its end value.
  if (tween.duration <= 0.0f) return !tween.endless();
  tween.elapsed += dt;
  if (tween.elapsed < tween.duration) return false;
  // One long step may finish several loops: with duration 0.5 and elapsed 1.2, two have passed and
  // 0.2 is carried into the next. The total is compared as float first, so the later cast to int
  // is only made when the count is below `loops`.
  const float passed = std::floor(tween.elapsed / tween.duration);
  if (!tween.endless() && static_cast<float>(tween.loopsDone) + passed >= static_cast<float>(tween.loops)) {
    tween.loopsDone = tween.loops;
    return true;
  }
  if (tween.endless())
    tween.loopsDone = (tween.loopsDone + static_cast<int>(std::fmod(passed, 2.0f))) % 2;  // only the direction counts
  else
    tween.loopsDone += static_cast<int>(passed);
  tween.elapsed = std::fmod(tween.elapsed, tween.duration);
  return false;
}

bool PlaysBackwards(const TweenState& tween) {
  return tween.loopType == LoopType::Yoyo && tween.loopsDone % 2 == 1;
}

// Where in its loop the tween is: 0 at the start value, 1 at the end value, before easing.
float LoopPosition(const TweenState& tween) {
  const float t = tween.duration > 0.0f ? tween.elapsed / tween.duration : 1.0f;
  return PlaysBackwards(tween) ? 1.0f - t : t;
}

}  // namespace

TweenManager::TweenManager(std::size_t capacity) : pool_(capacity) { running_.reserve(pool_.capacity()); }

TweenManager& TweenManager::Get() {
  assert(Services::Get().tweens && "TweenManager::Get() with no tweens in the installed Services");
  return *Services::Get().tweens;
}

// ---- starting ----

TweenState& TweenManager::Start(TweenKind kind, float duration, const GameObject* owner) {
  // Acquire may grow the pool, but slots never move, so a caller's reference to another tween
  // survives this.
  TweenState& tween = pool_[pool_.Acquire()];
  running_.reserve(pool_.capacity());  // only grows when the pool did
  running_.push_back(tween.index);
  ++liveCount_;
  tween.alive = true;
  tween.kind = kind;
  tween.duration = std::max(0.0f, duration);
  // The id is kept rather than the pointer, so a destroyed owner can be detected later by lookup.
  tween.owner = owner ? owner->id() : ObjectId{};
  return tween;
}

TweenState& TweenManager::StartOn(TweenKind kind, Transform& target, float duration) {
  // Making the target's object the owner protects the raw transform pointer: Advance checks the
  // owner before the tween touches its target.
  TweenState& tween = Start(kind, duration, &target.gameObject());
  tween.transform = &target;
  return tween;
}

Tweener TweenManager::HandleOf(const TweenState& tween) { return Tweener(*this, tween.id()); }

Tweener TweenManager::Float(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                            float duration, const GameObject* owner) {
  assert(getter && setter && "a float tween needs both a getter and a setter");
  TweenState& tween = Start(TweenKind::Float, duration, owner);
  tween.getter = std::move(getter);
  tween.setter = std::move(setter);
  tween.to.x = endValue;
  return HandleOf(tween);
}

Tweener TweenManager::Move(Transform& target, Vec3 endPosition, float duration) {
  TweenState& tween = StartOn(TweenKind::Move, target, duration);
  tween.to = endPosition;
  return HandleOf(tween);
}

Tweener TweenManager::MoveLocalX(Transform& target, float endX, float duration) {
  TweenState& tween = StartOn(TweenKind::MoveLocalX, target, duration);
  tween.to.x = endX;
  return HandleOf(tween);
}

Tweener TweenManager::MoveLocalY(Transform& target, float endY, float duration) {
  TweenState& tween = StartOn(TweenKind::MoveLocalY, target, duration);
  tween.to.x = endY;
  return HandleOf(tween);
}

Tweener TweenManager::LocalPath(Transform& target, std::span<const Vec3> points, float duration, PathMode mode,
                                int samplesPerSegment) {
  TweenState& tween = StartOn(TweenKind::LocalPath, target, duration);
  tween.path.SetPoints(points, mode, samplesPerSegment);
  return HandleOf(tween);
}

Tweener TweenManager::Scale(Transform& target, Vec3 endScale, float duration) {
  TweenState& tween = StartOn(TweenKind::Scale, target, duration);
  tween.to = endScale;
  return HandleOf(tween);
}

Tweener TweenManager::Rotate(Transform& target, Vec3 endEulerDegrees, float duration, RotateMode mode) {
  TweenState& tween = StartOn(TweenKind::Rotate, target, duration);
  tween.to = endEulerDegrees;
  tween.rotateMode = mode;
  return HandleOf(tween);
}

// ---- stopping ----

bool TweenManager::IsActive(TweenId id) const {
  if (!pool_.Contains(id.index)) return false;
  const TweenState& tween = pool_[id.index];
  // A tween whose owner is gone counts as inactive at once, although it stays in `liveCount_`
  // until the next advance ends it.
  return tween.alive && tween.generation == id.generation && !OwnerGone(tween);
}

TweenState* TweenManager::Find(TweenId id) { return IsActive(id) ? &pool_[id.index] : nullptr; }

void TweenManager::Kill(TweenId id) {
  if (TweenState* tween = Find(id)) End(*tween);
}

void TweenManager::KillAll() {
  // End leaves `running_` alone, so ending tweens while walking the list is fine.
  for (uint32_t index : running_)
    if (pool_[index].alive) End(pool_[index]);
}

// The slot, and the callbacks that may be running right now, stay until the next sweep.
void TweenManager::End(TweenState& tween) {
  // Callers must check `alive` first: ending a tween twice would take it off the count twice.
  tween.alive = false;
  --liveCount_;
}

// ---- advancing ----

void TweenManager::AdvanceTweens(float dt) {
  if (advancing_) {
    Log::Error("tweens advanced again from inside a tween callback; the frame loop alone advances them");
    return;
  }
  advancing_ = true;
  const std::size_t startedBefore = running_.size();  // later ones were started by callbacks
  // Goes by index because a callback that starts a tween may reallocate `running_`, which would
  // invalidate iterators.
  for (std::size_t i = 0; i < startedBefore; ++i) {
    TweenState& tween = pool_[running_[i]];
    if (tween.alive) Advance(tween, dt);
  }
  advancing_ = false;
  Sweep();
}

void TweenManager::Advance(TweenState& tween, float dt) {
  if (OwnerGone(tween)) {
    End(tween);
    return;
  }
  if (tween.delayLeft > 0.0f) {
    tween.delayLeft -= dt;
    if (tween.delayLeft > 0.0f) return;
    // With 0.1 s of delay left and a step of 0.25 s, the tween starts now and advances by 0.15 s.
    dt = -tween.delayLeft;  // the part of the frame after the delay
    tween.delayLeft = 0.0f;
  }
  if (!tween.started) tween.CaptureStart();
  if (AdvanceClock(tween, dt)) {
    Complete(tween);
    return;
  }
  // Easing comes after the yoyo reversal, so the way back retraces the same curve.
  tween.Apply(ApplyEase(tween.ease, LoopPosition(tween)));
  RunOnUpdate(tween);
}

void TweenManager::Complete(TweenState& tween) {
  // An even number of yoyo loops finishes on a backward one: two loops go 0 to 1 and back to 0.
  const bool endsAtStart = tween.loopType == LoopType::Yoyo && tween.loops % 2 == 0;
  tween.Apply(endsAtStart ? 0.0f : 1.0f);
  RunOnUpdate(tween);
  if (!tween.alive) return;  // killed by its own update: no completion
  // Ended before the callback, which therefore sees the tween as inactive and can start a new one
  // on the same target.
  End(tween);
  if (tween.onComplete) tween.onComplete();
}

void TweenManager::RunOnUpdate(TweenState& tween) {
  if (tween.onUpdate) tween.onUpdate();
}

bool TweenManager::OwnerGone(const TweenState& tween) const {
  return tween.hasOwner() && LookupObject(tween.owner) == nullptr;
}

void TweenManager::Sweep() {
  std::size_t kept = 0;
  // Compacts in place: `kept` never passes the entry being read, so no unread index is
  // overwritten.
  for (uint32_t index : running_) {
    if (pool_[index].alive)
      running_[kept++] = index;
    else
      pool_.Release(index);
  }
  running_.resize(kept);
}

}  // namespace ch
