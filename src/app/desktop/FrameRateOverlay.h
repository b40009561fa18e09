#pragma once
#include "backends/sdl/SdlInput.h"
#include "platform/scene.h"

namespace ch {

// The frame-time overlay over every scene, in a window or a page: shown from the start with
// --fps (?fps in the page); F3 switches it.
class FrameRateOverlay {
 public:
  static GameObject* Add(Runtime& runtime, SdlInput& input, bool shown);
};

}  // namespace ch
