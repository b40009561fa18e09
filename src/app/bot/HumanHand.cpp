/*
 * Draws reaction delays, steering drift and tap misses from one seeded generator, so each draw
 * shifts all the later ones.
 */
#include "app/bot/HumanHand.h"

#include <algorithm>
#include <cmath>

namespace ch {

namespace {
constexpr float kAimSettle = 0.3f;     // seconds between new drifts of the aim
constexpr float kAimFollow = 4.0f;     // how fast the aim turns towards its drift, per second
constexpr unsigned long long kSeedMix = 0x9E3779B97F4A7C15ull;
}  // namespace

HumanHand::HumanHand(unsigned long long seed) : random_(seed ^ kSeedMix) {}

float HumanHand::Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }

float HumanHand::Reaction() { return Uniform(kReactionMin, kReactionMax); }

Vec2 HumanHand::Aim(Vec2 direction, float now) {
  if (now >= aimNext_) {
    aimGoal_ = Radians(Uniform(-kAimDegrees, kAimDegrees));
    aimNext_ = now + kAimSettle;
  }
  // The clamp counts a negative gap as zero and a long one as 0.3 s; as 0.3 * 4 = 1.2 is then
  // capped at 1, the aim lands on its goal and never overshoots.
  const float step = std::clamp(now - aimAt_, 0.0f, kAimSettle) * kAimFollow;
  aimAngle_ += (aimGoal_ - aimAngle_) * std::min(step, 1.0f);
  aimAt_ = now;
  const float c = std::cos(aimAngle_), s = std::sin(aimAngle_);
  return Vec2(direction.x * c - direction.y * s, direction.x * s + direction.y * c);
}

Vec2 HumanHand::TapNear(Vec2 screenPoint) {
  const float angle = Uniform(0.0f, 2.0f * kPi);
  // The distance is drawn evenly, not the area, so taps crowd towards the mark.
  const float miss = Uniform(0.0f, kTapPixels);
  return screenPoint + Vec2(std::cos(angle), std::sin(angle)) * miss;
}

}  // namespace ch
