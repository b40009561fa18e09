/*
 * Each Advance drops the last poses, finds or creates the memory of every enabled animator, and
 * lets Run pass it to the motion its controller names. Memories not used in that pass are then
 * forgotten.
 */
#include "content/ProceduralMotion.h"

#include <algorithm>

#include "content/CrewBodyMotion.h"
#include "content/PropMotion.h"

namespace ch {

ProceduralMotion::ProceduralMotion() { tracked_.reserve(64); }

ProceduralMotion::~ProceduralMotion() { poses_.Clear(); }

// Matches the object's id as well as the address, since a new animator may reuse an old one's
// address. The reference lasts only until the next new animator grows the vector.
MotionState& ProceduralMotion::StateOf(const Animator& animator) {
  ObjectId object = IdOf(&animator.gameObject());
  for (Tracked& t : tracked_)
    if (t.animator == &animator && t.object == object) {
      t.seen = true;
      return t.state;
    }
  tracked_.push_back(Tracked{&animator, object, MotionState{}, true});
  return tracked_.back().state;
}

void ProceduralMotion::Run(Animator& animator, MotionState& s, float dt) {
  const std::string& c = animator.controller;
  if (c == "player_body" || c == "crewmate_body" || c == "report_char") poses_.Set(animator.gameObject(), CrewBodyMotion::Step(animator, s, dt));
  else if (c == "hand") poses_.Set(animator.gameObject(), PropMotion::Hand(animator, s, dt));
  else if (c == "pet") poses_.Set(animator.gameObject(), PropMotion::Pet(animator, s, dt));
  else if (c == "door") PropMotion::Door(animator, s, dt, poses_);
  else if (c == "vent_lid") PropMotion::VentLid(animator, s, dt, poses_);
  else if (unknown_.insert(c).second) Log::Warning("animator controller '", c, "' on '", animator.gameObject().name, "' has no motion");
}

void ProceduralMotion::Advance(float dt) {
  poses_.Clear();
  for (Tracked& t : tracked_) t.seen = false;
  for (Animator* animator : Animator::enabledAnimators()) {
    if (animator->gameObject().destroyed()) continue;
    MotionState& s = StateOf(*animator);
    // Without this the first step would measure a jump from the origin as speed.
    if (!s.started) s.lastPosition = animator->transform().position();
    Run(*animator, s, dt);
    s.started = true;
    s.clock += dt;
  }
  // An animator that is disabled for one pass loses its clocks and starts afresh when it returns.
  std::erase_if(tracked_, [](const Tracked& t) { return !t.seen; });
}

void ProceduralMotion::Draw() { Advance(Time::deltaTime()); }

void ProceduralMotion::SceneLeaving() {
  tracked_.clear();
  poses_.Clear();
}

}  // namespace ch
