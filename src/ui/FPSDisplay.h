#pragma once
#include "platform/scene.h"

namespace ch {

// A frame-rate overlay along the top of the screen: "16.7 ms (60 fps)". The milliseconds are a
// smoothed measure of the real (unscaled) frame time; the frames per second are this frame's.
class FPSDisplay : public Component {
 public:
  static constexpr float kSmoothing = 0.1f;  // share of each new frame in the smoothed time

  void Update() override;
  void OnGUI() override;

 private:
  float deltaTime = 0;  // smoothed frame time, seconds
  float fps = 0;
};

}  // namespace ch
