#pragma once
#include <random>

namespace ch {

// The frame clock and the game's one seeded random generator, which Time and Random read. The
// runtime is the clock of every run; a table of Services names it.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual float deltaTime() const = 0;  // the fixed step inside a fixed step
  virtual float unscaledDeltaTime() const = 0;
  virtual float time() const = 0;  // game seconds since start
  virtual long frameCount() const = 0;
  virtual std::mt19937_64& random() = 0;
};

}  // namespace ch
