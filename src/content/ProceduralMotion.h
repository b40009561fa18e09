#pragma once
// The content's motion controllers, as a frame system: at Draw (add it before the renderer) it
// reads every enabled animator's parameters, advances that animator's motion by the frame's
// time and poses the objects it moves (Transform::motionOffset). Controllers by name:
// "player_body", "crewmate_body", "report_char" (CrewBodyMotion) and "hand", "pet", "door",
// "vent_lid" (PropMotion). An unknown controller is reported once and does not move.
#include <string>
#include <unordered_set>
#include <vector>

#include "content/MotionPoses.h"
#include "content/MotionState.h"
#include "platform/animation.h"
#include "platform/scene.h"

namespace ch {

class ProceduralMotion : public FrameSystem {
 public:
  ProceduralMotion();
  ~ProceduralMotion() override;
  ProceduralMotion(const ProceduralMotion&) = delete;
  ProceduralMotion& operator=(const ProceduralMotion&) = delete;

  void Draw() override;
  void SceneLeaving() override;
  // Advances every animator by `dt` seconds (Draw uses the frame's time).
  void Advance(float dt);
  // How many objects the last Advance posed.
  std::size_t posedCount() const { return poses_.size(); }

 private:
  struct Tracked {
    const Animator* animator;
    ObjectId object;
    MotionState state;
    bool seen;
  };
  MotionState& StateOf(const Animator& animator);
  void Run(Animator& animator, MotionState& state, float dt);

  std::vector<Tracked> tracked_;
  MotionPoses poses_;
  std::unordered_set<std::string> unknown_;
};

}  // namespace ch
