/*
 * Chained settings for a started tween. Each call looks the tween up by id, so after it has ended
 * the call changes nothing and the chain still works.
 */
#include "platform/tween.h"

#include <algorithm>
#include <utility>

#include "engine/tween/TweenManager.h"

namespace ch {

Tweener& Tweener::SetDelay(float seconds) {
  // On a tween already under way this pauses it; its captured start value stays.
  if (TweenState* tween = manager_->Find(id_)) tween->delayLeft = std::max(0.0f, seconds);
  return *this;
}

Tweener& Tweener::SetLoops(int count, LoopType type) {
  if (TweenState* tween = manager_->Find(id_)) {
    // Zero becomes one loop; any negative count means endless.
    tween->loops = count < 0 ? -1 : std::max(1, count);
    tween->loopType = type;
  }
  return *this;
}

Tweener& Tweener::SetEase(Ease ease) {
  if (TweenState* tween = manager_->Find(id_)) tween->ease = ease;
  return *this;
}

Tweener& Tweener::OnUpdate(std::function<void()> callback) {
  if (TweenState* tween = manager_->Find(id_)) tween->onUpdate = std::move(callback);
  return *this;
}

Tweener& Tweener::OnComplete(std::function<void()> callback) {
  if (TweenState* tween = manager_->Find(id_)) tween->onComplete = std::move(callback);
  return *this;
}

}  // namespace ch
