#include "platform/scene/Random.h"

#include "platform/scene/Clock.h"
#include "platform/scene/Time.h"

namespace ch {

// Draws are made from the raw 64-bit stream so a seed gives the same game on every build.
int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  uint64_t draw = Time::clock().random()() % span;
  return static_cast<int>(min + static_cast<int64_t>(draw));
}

float Random::Range(float min, float max) {
  double unit = static_cast<double>(Time::clock().random()() >> 11) / 9007199254740991.0;  // [0, 1]
  return static_cast<float>(min + (max - min) * unit);
}

void Random::Seed(uint64_t seed) { Time::clock().random().seed(seed); }

}  // namespace ch
