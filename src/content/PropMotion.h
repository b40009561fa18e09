#pragma once
// The motions of things other than bodies:
//   "hand"      a knife swing (raise, slash, return) on "Attack"
//   "pet"       trotting hops while the pet moves (measured from its motion, since "Speed" is
//               never lowered), an idle bob when it stands; the drone and the ghost hover
//   "door"      its "door_panel" children slide apart on "Open" and together on "Close"; the
//               first state is read from the panels' colliders (switched off while open)
//   "vent_lid"  its "Lid" child flips up about its far edge on "Open" and falls shut again
#include "content/MotionPoses.h"
#include "content/MotionState.h"
#include "platform/animation.h"

namespace ch {

class PropMotion {
 public:
  static Mat4 Hand(Animator& animator, MotionState& s, float dt);
  static Mat4 Pet(Animator& animator, MotionState& s, float dt);
  // Poses the door's panels.
  static void Door(Animator& animator, MotionState& s, float dt, MotionPoses& poses);
  // Poses the vent's lid.
  static void VentLid(Animator& animator, MotionState& s, float dt, MotionPoses& poses);

 private:
  static bool StartsOpen(const GameObject& door);
  static bool Hovers(const GameObject& pet);
};

}  // namespace ch
