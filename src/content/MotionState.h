#pragma once
// What the procedural motion remembers about one animator between frames: clocks of the moves
// its triggers started, and the smoothed state of the continuous ones. Times below 0 mean
// "not running".
#include "platform/math.h"

namespace ch {

struct MotionState {
  bool started = false;
  float clock = 0;       // seconds since first seen
  float phase = 0;       // gait cycle, radians
  float walk = 0;        // 0 standing to 1 walking, smoothed
  float attack = -1;     // since an attack began
  float vent = -1;       // since dropping into or climbing out of a vent
  bool inVent = false;
  float surprise = -1;   // since a surprise jump began
  float open = 0;        // doors: 0 shut to 1 open, smoothed
  bool openTarget = false;
  float lid = -1;        // vent lids: since it was flung open
  Vec3 lastPosition{0.0f};
  float speed = 0;       // measured from the object's movement, smoothed
};

}  // namespace ch
