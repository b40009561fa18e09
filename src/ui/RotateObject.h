#pragma once
#include "platform/scene.h"

namespace ch {

// Keeps a screen element turning about its own z axis at a steady speed.
class RotateObject : public Component {
 public:
  void Update() override;

 private:
  float speed = -200.0f;  // degrees per second
};

}  // namespace ch
