#pragma once
// The page's canvas as the game's screen: it fills the viewport (the page's style sees to that)
// at the device's pixel ratio, capped, since each pixel past the cap costs fill rate a phone's
// GPU does not have; the safe-area insets of the device (env(safe-area-inset-*), read by
// pre.js) become the screen's safe area. Fit follows resizes and rotations: call it before
// each frame.
#include <optional>

#include "platform/rendering.h"

namespace ch {

class WebScreen {
 public:
  static constexpr double kMaxPixelRatio = 2.0;

  // From now on the screen keeps this size, shown whole inside the viewport, and has no insets.
  void KeepSize(int width, int height);
  // From now on these insets (pixels) stand for the device's (--safe-area).
  void KeepInsets(SafeInsets insets);
  void Fit();

 private:
  int keptWidth_ = 0, keptHeight_ = 0;
  std::optional<SafeInsets> keptInsets_;
};

}  // namespace ch
