#pragma once
#include <cstddef>
#include <limits>
#include <vector>

#include "platform/math.h"

namespace ch {

// One way to finish a level: the kills and sweeps in order, when each lands, and how the level
// would end. Times are seconds from when the plan was made.
struct BotPlan {
  static constexpr float kNever = std::numeric_limits<float>::infinity();

  struct Step {
    enum class Kind { Kill, Sweep };
    Kind kind = Kind::Kill;
    std::size_t index = 0;  // the crewmate (Kill) or the body (Sweep)
    float time = 0;         // when the kill lands or the sweep ends
    Vec3 place{0.0f};       // where it happens
  };

  std::vector<Step> steps;
  bool wins = false;
  float endTime = kNever;   // the last kill
  float failTime = kNever;  // a full task bar or a body found, whichever comes first
  // The closest call of a winning plan: how long before a crewmate would find a body it is
  // killed or the body swept.
  float slack = kNever;

  // Winning beats losing; between wins the earlier end with close calls counted against it,
  // between losses the later one.
  bool BetterThan(const BotPlan& other) const;
  float Cost() const;
  const Step* first() const { return steps.empty() ? nullptr : &steps.front(); }
};

}  // namespace ch
