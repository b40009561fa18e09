#pragma once

namespace ch {

class Clock;

// Frame timing of the running game, read from the clock of the installed Services.
class Time {
 public:
  static Clock& clock();
  static float deltaTime();  // the fixed step inside FixedUpdate
  static float unscaledDeltaTime();
  static float fixedDeltaTime() { return 0.02f; }
  static float time();  // game seconds since start
  static long frameCount();
};

}  // namespace ch
