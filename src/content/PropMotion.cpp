/*
 * Works out pose matrices for hands, pets, doors and vents from triggers and movement. Each call
 * moves timers in the caller's MotionState on by dt, so an object must be stepped once per frame.
 * Hand and Pet return their pose, while Door and VentLid set poses on matching direct children.
 * s.clock and s.started are read here but not set.
 */
#include "content/PropMotion.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "content/PropMeshes.h"
#include "platform/physics.h"
#include "platform/rendering.h"

namespace ch {

namespace {
constexpr float kSwingTime = 0.45f;
constexpr float kDoorTime = 0.35f;
constexpr float kLidTime = 1.15f;
constexpr float kPanelTravel = 0.92f;

// Smoothstep: no slope at 0 or at 1, so phases joined end to end meet without a jerk; Ease(0.25)
// is 0.15625.
float Ease(float t) { return t * t * (3 - 2 * t); }

const Renderer* RendererOn(const GameObject& object) { return object.GetComponent<Renderer>(); }
}  // namespace

// s.attack holds the seconds since the swing began and is negative at rest. A trigger during a
// swing starts it over.
Mat4 PropMotion::Hand(Animator& animator, MotionState& s, float dt) {
  if (animator.ConsumeTrigger("Attack")) s.attack = 0;
  if (s.attack < 0) return Mat4(1.0f);
  s.attack += dt;
  float t = s.attack;
  if (t > kSwingTime) {
    s.attack = -1;
    return Mat4(1.0f);
  }
  // Up to -70 degrees (tip raised), down through +40 (slashing forward), back to rest.
  float pitch = t < 0.12f ? -70.0f * Ease(t / 0.12f)
                : t < 0.25f ? -70.0f + 110.0f * Ease((t - 0.12f) / 0.13f)
                            : 40.0f * (1.0f - Ease((t - 0.25f) / (kSwingTime - 0.25f)));
  float yaw = 30.0f * std::sin(kPi * std::min(1.0f, t / 0.25f));
  return RotationAbout(yaw, Vec3(0, 1, 0)) * RotationAbout(pitch, Vec3(1, 0, 0));
}

bool PropMotion::Hovers(const GameObject& pet) {
  const Renderer* r = RendererOn(pet);
  return r && (r->mesh == "pet_6" || r->mesh == "pet_7");
}

Mat4 PropMotion::Pet(Animator& animator, MotionState& s, float dt) {
  Vec3 position = animator.transform().position();
  // Closes a dt * 10 share of the gap to the measured speed, 20% at 0.02 s, to even out jitter.
  // The cap at 1 keeps frames longer than 0.1 s from overshooting.
  if (dt > 0) s.speed += (glm::length(position - s.lastPosition) / dt - s.speed) * std::min(1.0f, dt * 10.0f);
  s.lastPosition = position;
  bool moving = s.speed > 0.25f;
  s.walk = std::clamp(s.walk + (moving ? dt : -dt) * 6.0f, 0.0f, 1.0f);
  if (moving) s.phase = std::fmod(s.phase + dt * 15.0f, 2 * kPi);
  if (Hovers(animator.gameObject()))
    return glm::translate(Mat4(1.0f), Vec3(0, 0.18f + 0.05f * std::sin(s.clock * 2.4f), 0)) *
           RotationAbout(8.0f * s.walk, Vec3(1, 0, 0)) * RotationAbout(4.0f * std::sin(s.clock * 1.7f), Vec3(0, 0, 1));
  // The absolute sine gives two hops per cycle while the roll below swings once, so the pet leans
  // to the other side on each hop.
  float hop = std::abs(std::sin(s.phase)) * 0.09f * s.walk;
  // Height gains twice what each side loses, so the volume barely changes: 1.03 * 0.985 * 0.985 is
  // about 0.999.
  float idle = 0.015f * std::sin(s.clock * 3.2f) * (1 - s.walk);
  return glm::translate(Mat4(1.0f), Vec3(0, hop, 0)) * RotationAbout(9.0f * std::sin(s.phase) * s.walk, Vec3(0, 0, 1)) *
         glm::scale(Mat4(1.0f), Vec3(1 - idle, 1 + 2 * idle, 1 - idle));
}

// The first solid collider found on a direct child decides; a door without one counts as closed.
bool PropMotion::StartsOpen(const GameObject& door) {
  const Transform& t = door.transform();
  for (int i = 0; i < t.childCount(); ++i)
    for (const auto& component : t.GetChild(i)->gameObject().components())
      if (const auto* collider = dynamic_cast<const Collider*>(component.get()); collider && !collider->isTrigger())
        return !collider->enabled();
  return false;
}

void PropMotion::Door(Animator& animator, MotionState& s, float dt, MotionPoses& poses) {
  // Takes up the found state without a slide, and before the triggers, so one arriving in the same
  // frame still counts.
  if (!s.started) {
    s.openTarget = StartsOpen(animator.gameObject());
    s.open = s.openTarget ? 1.0f : 0.0f;
  }
  if (animator.ConsumeTrigger("Open")) s.openTarget = true;
  if (animator.ConsumeTrigger("Close")) s.openTarget = false;
  // The timer stays linear and only the pose is eased, so a door reversed halfway turns back from
  // where it stands.
  s.open = std::clamp(s.open + (s.openTarget ? dt : -dt) / kDoorTime, 0.0f, 1.0f);
  float slide = Ease(s.open) * kPanelTravel;
  const Transform& t = animator.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject& child = t.GetChild(i)->gameObject();
    const Renderer* r = RendererOn(child);
    if (!r || r->mesh != "door_panel") continue;
    float side = child.transform().localPosition().x < 0 ? -1.0f : 1.0f;
    poses.Set(child, glm::translate(Mat4(1.0f), Vec3(side * slide, 0, 0)));
  }
}

void PropMotion::VentLid(Animator& animator, MotionState& s, float dt, MotionPoses& poses) {
  if (animator.ConsumeTrigger("Open")) s.lid = 0;
  if (s.lid < 0) return;
  s.lid += dt;
  float t = s.lid;
  if (t > kLidTime) {
    s.lid = -1;
    return;
  }
  float angle = t < 0.15f ? 110.0f * Ease(t / 0.15f)
              : t < 0.75f ? 110.0f
                          : 110.0f * (1.0f - Ease((t - 0.75f) / 0.3f)) + 8.0f * std::max(0.0f, std::sin(kPi * (t - 1.05f) / 0.1f));
  const Transform& vent = animator.transform();
  for (int i = 0; i < vent.childCount(); ++i) {
    GameObject& child = vent.GetChild(i)->gameObject();
    const Renderer* r = RendererOn(child);
    if (child.name != "Lid" && !(r && r->mesh == "vent_lid")) continue;
    // Shifting the hinge to the origin and back makes the lid turn about that edge instead of its
    // own centre.
    Vec3 hinge = PropMeshes::kLidHinge;
    poses.Set(child, glm::translate(Mat4(1.0f), hinge) * RotationAbout(std::max(0.0f, angle), Vec3(1, 0, 0)) *
                         glm::translate(Mat4(1.0f), -hinge));
  }
}

}  // namespace ch
