#pragma once
#include <cstdint>

namespace ch {

// The game's one seeded random source: the generator of the installed Services' clock.
class Random {
 public:
  // Uniform integer in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);
  // Uniform float in [min, max].
  static float Range(float min, float max);
  static void Seed(uint64_t seed);
};

}  // namespace ch
