#pragma once
#include <random>

#include "platform/math.h"

namespace ch {

// The limits of a person's hand and eye, drawn from the bot's own random numbers so that the game's
// random stream stays the game's: a reaction time before each response, a steering aim that drifts
// a few degrees off the intended direction, and taps that land a few pixels off their mark.
class HumanHand {
 public:
  static constexpr float kReactionMin = 0.35f;
  static constexpr float kReactionMax = 0.6f;
  static constexpr float kAimDegrees = 12.0f;  // the widest drift of the steering aim
  static constexpr float kTapPixels = 6.0f;    // the widest miss of a tap

  explicit HumanHand(unsigned long long seed);

  // Seconds from noticing something to acting on it.
  float Reaction();
  // `direction` as the thumb holds it at `now`.
  Vec2 Aim(Vec2 direction, float now);
  Vec2 TapNear(Vec2 screenPoint);

 private:
  float Uniform(float low, float high);

  std::mt19937_64 random_;
  float aimAngle_ = 0;
  float aimGoal_ = 0;
  float aimNext_ = 0;
  float aimAt_ = 0;
};

}  // namespace ch
