#pragma once
// A crew member's body ("player_body", "crewmate_body", "report_char"): a waddling walk while
// "Speed" is above 0, breathing while still, a lunge on "Attack", sinking into a vent on
// "VentDown" (and staying hidden) and popping out on "VentUp", a jump on the "Surprise"
// trigger (or repeated jumps while the "Surprise" bool is set), trembling while "Scare" is set,
// and a sweeping sway while "Broom" is set.
#include "content/MotionState.h"
#include "platform/animation.h"

namespace ch {

class CrewBodyMotion {
 public:
  static Mat4 Step(Animator& animator, MotionState& s, float dt);
  // How far the player drops into a vent: from the floor (-0.113) to inside it (-0.5).
  static constexpr float kVentDrop = 0.387f;

 private:
  static void Triggers(Animator& animator, MotionState& s);
  static Mat4 Vent(const MotionState& s);
  static Mat4 Reactions(const Animator& animator, const MotionState& s);
};

}  // namespace ch
