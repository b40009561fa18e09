#pragma once

namespace ch {

// Frame timing of the running game.
class Time {
 public:
  static float deltaTime();  // the fixed step inside FixedUpdate
  static float unscaledDeltaTime();
  static float fixedDeltaTime() { return 0.02f; }
  static float time();  // game seconds since start
  static long frameCount();
};

}  // namespace ch
