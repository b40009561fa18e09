/*
 * Turns a linear time fraction into eased progress with tweeny's curves: InQuad maps 0.5 to 0.25.
 * An unlisted ease value returns `t` unchanged.
 */
#include "engine/tween/TweenEasing.h"

#include <tweeny/easing.h>

namespace ch {

float ApplyEase(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return tweeny::easing::linear.run(t, 0.0f, 1.0f);
    case Ease::InQuad:
      return tweeny::easing::quadraticIn.run(t, 0.0f, 1.0f);
    case Ease::OutQuad:
      return tweeny::easing::quadraticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutQuad:
      return tweeny::easing::quadraticInOut.run(t, 0.0f, 1.0f);
  }
  return t;
}

}  // namespace ch
