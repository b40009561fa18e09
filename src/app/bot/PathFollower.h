#pragma once
#include <vector>

#include "platform/math.h"

namespace ch {

// Steers the player along the navigation mesh with the joystick: towards the next corner of the
// way to a goal, asked again as the player or the goal moves, and around a wall corner it keeps
// running into.
class PathFollower {
 public:
  void Reset();
  // The joystick direction for this frame from `at` towards `goal`; zero once within `arrive`.
  Vec2 Steer(Vec3 at, Vec3 goal, float arrive, float now);

 private:
  void Refresh(Vec3 at, Vec3 goal, float now);
  Vec3 NextCorner(Vec3 at) const;
  bool Stuck(Vec3 at, float now);

  std::vector<Vec3> corners_;
  Vec3 wayGoal_{0.0f};
  float wayTime_ = -1.0f;
  Vec3 checkAt_{0.0f};
  float checkTime_ = 0;
  float lastSteer_ = -1.0f;
  float sidestepUntil_ = -1.0f;
  Vec2 sidestep_{0.0f};
  int sidestepTurn_ = 1;
};

}  // namespace ch
