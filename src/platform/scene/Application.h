/*
 * Lets game code set the frame rate or quit through static calls, holding no object.
 */
#pragma once

namespace ch {

class Application {
 public:
  static void SetTargetFrameRate(int fps);
  static int targetFrameRate();
  static void Quit(int exitCode = 0);
};

}  // namespace ch
