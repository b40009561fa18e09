#pragma once
#include <initializer_list>

#include "platform/scene.h"

namespace ch {

// World-space panels over scene objects are turned every frame to look the way the main
// camera looks, so they stay readable wherever their owner faces.
class CameraFacing {
 public:
  // Gives `panel` the main camera's rotation; nothing without a main camera.
  static void Apply(Transform& panel);
  // The same for several panels of one object, asking for the camera once.
  static void Apply(std::initializer_list<Transform*> panels);
};

}  // namespace ch
