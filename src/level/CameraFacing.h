#pragma once
#include "platform/scene.h"

namespace ch {

// World-space panels over scene objects are turned every frame to look the way the main
// camera looks, so they stay readable wherever their owner faces.
class CameraFacing {
 public:
  // Gives `panel` the main camera's rotation; nothing without a main camera.
  static void Apply(Transform& panel);
};

}  // namespace ch
