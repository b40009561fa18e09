#pragma once
#include <vector>

#include "platform/ui.h"

namespace ch {

// The enabled canvases, kept here so the UI finds them every frame without allocating.
class CanvasRegistry {
 public:
  static void Add(Canvas* canvas);
  static void Remove(Canvas* canvas);
  static const std::vector<Canvas*>& enabled();
  // The shown root canvases, topmost first: screen-space ones by falling sortingOrder, the later
  // made first among equals, then the world-space ones. Rebuilt into one buffer at each call.
  static const std::vector<const Canvas*>& TopmostFirst();
};

}  // namespace ch
