/*
 * Turns an animator's triggers and values into one pose matrix per call. Step lets triggers
 * restart the timers in MotionState, advances them, builds the walking or breathing pose with any
 * lunge, and sets it between the vent movement and the reactions. A timer counts up from 0 while
 * its move plays and rests at -1. The clock is only read here, so breathing, trembling and
 * sweeping depend on it being advanced elsewhere.
 */
#include "content/CrewBodyMotion.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace ch {

namespace {
constexpr float kStride = 11.0f;     // radians of gait per second
constexpr float kAttackTime = 0.4f;
constexpr float kVentTime = 0.32f;
constexpr float kJumpTime = 0.5f;
constexpr float kJumpRepeat = 1.1f;

Mat4 Move(Vec3 by) { return glm::translate(Mat4(1.0f), by); }
Mat4 Squash(Vec3 by) { return glm::scale(Mat4(1.0f), by); }
float Ease(float t) { return t * t * (3 - 2 * t); }

// A hop of `height` over `duration`, with a squash on landing.
Mat4 Jump(float t, float duration, float height) {
  if (t < 0 || t > duration) return Mat4(1.0f);
  float u = t / duration, lift = std::sin(kPi * u);
  // The squash sets in over the last sixth of the hop and reaches 0.9 of full height at u = 1.
  // Scaling x and z by 1/sqrt(stretch) keeps the volume constant.
  float stretch = 1.0f + 0.12f * lift - 0.1f * std::max(0.0f, 1.0f - std::abs(u - 1.0f) * 6);
  return Move(Vec3(0, height * lift, 0)) * Squash(Vec3(1.0f / std::sqrt(stretch), stretch, 1.0f / std::sqrt(stretch)));
}
}  // namespace

void CrewBodyMotion::Triggers(Animator& animator, MotionState& s) {
  if (animator.ConsumeTrigger("Attack")) s.attack = 0;
  if (animator.ConsumeTrigger("VentDown")) {
    s.vent = 0;
    s.inVent = true;
  }
  if (animator.ConsumeTrigger("VentUp")) {
    s.vent = 0;
    s.inVent = false;
  }
  if (animator.ConsumeTrigger("Surprise")) s.surprise = 0;
}

// Dropping in: the body starts where the floor was and sinks out of sight. Climbing out: it
// rises from below with a small hop.
Mat4 CrewBodyMotion::Vent(const MotionState& s) {
  float u = s.vent < 0 ? 1.0f : std::min(1.0f, s.vent / kVentTime);
  if (s.inVent) {
    float shrink = std::max(0.0f, 1.0f - Ease(u));
    // An idle timer gives u = 1, so a hidden body stays 0.6 down at scale 0.001. Stopping short of
    // 0 keeps the matrix invertible.
    return Move(Vec3(0, kVentDrop * (1 - u) - 0.6f * u * u, 0)) * Squash(Vec3(std::max(shrink, 0.001f)));
  }
  if (s.vent < 0 || u >= 1) return Mat4(1.0f);
  float grow = Ease(std::min(1.0f, u * 1.6f));
  return Move(Vec3(0, -kVentDrop * (1 - u) + 0.3f * std::sin(kPi * u), 0)) * Squash(Vec3(std::max(grow, 0.001f)));
}

Mat4 CrewBodyMotion::Reactions(const Animator& animator, const MotionState& s) {
  Mat4 pose(1.0f);
  if (s.surprise >= 0) pose = pose * Jump(s.surprise, kJumpTime, 0.45f);
  // Each 1.1 s round holds one 0.5 s hop; for the remaining 0.6 s Jump is past its duration and
  // returns the identity.
  if (animator.GetBool("Surprise")) pose = pose * Jump(std::fmod(s.clock, kJumpRepeat), kJumpTime, 0.35f);
  if (animator.GetBool("Scare"))
    pose = pose * Move(Vec3(0.025f * std::sin(s.clock * 45.0f), 0, 0)) * RotationAbout(-8, Vec3(1, 0, 0)) * Squash(Vec3(1.03f, 0.92f, 1.03f));
  if (animator.GetBool("Broom"))
    pose = pose * RotationAbout(14.0f * std::sin(s.clock * 9.0f), Vec3(0, 1, 0)) * RotationAbout(10, Vec3(1, 0, 0));
  return pose;
}

Mat4 CrewBodyMotion::Step(Animator& animator, MotionState& s, float dt) {
  Triggers(animator, s);
  bool walking = animator.GetFloat("Speed") > 0.01f;
  s.walk = std::clamp(s.walk + (walking ? dt : -dt) * 8.0f, 0.0f, 1.0f);
  // The phase holds when walking stops, so bob and sway fade with s.walk over an eighth of a
  // second instead of snapping upright.
  if (walking) s.phase = std::fmod(s.phase + dt * kStride, 2 * kPi);
  if (s.attack >= 0 && (s.attack += dt) > kAttackTime) s.attack = -1;
  if (s.vent >= 0 && (s.vent += dt) > kVentTime) s.vent = -1;
  if (s.surprise >= 0 && (s.surprise += dt) > kJumpTime) s.surprise = -1;

  float bob = std::abs(std::sin(s.phase)) * 0.07f * s.walk;
  float breathe = std::sin(s.clock * 3.0f) * (1 - s.walk);
  Mat4 pose = Move(Vec3(0, bob, 0)) * RotationAbout(7.0f * std::sin(s.phase) * s.walk, Vec3(0, 0, 1)) *
              RotationAbout(6.0f * s.walk, Vec3(1, 0, 0)) * Squash(Vec3(1 - 0.012f * breathe, 1 + 0.025f * breathe, 1 - 0.012f * breathe));
  if (s.attack >= 0) {
    float lunge = std::sin(kPi * s.attack / kAttackTime);
    pose = pose * Move(Vec3(0, 0, 0.2f * lunge)) * RotationAbout(14.0f * lunge, Vec3(1, 0, 0));
  }
  // The rightmost matrix acts first: reactions, then walk and lunge, then the vent, whose
  // shrinking therefore takes in any hop.
  return Vent(s) * pose * Reactions(animator, s);
}

}  // namespace ch
