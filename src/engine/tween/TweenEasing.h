#pragma once
#include "platform/tween.h"

namespace ch {

// Progress along a tween for the time fraction `t` of one loop (0 to 1); 0 and 1 map exactly to
// themselves.
float ApplyEase(Ease ease, float t);

}  // namespace ch
