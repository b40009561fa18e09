#pragma once
#include "platform/scene.h"

namespace ch {

// A piece of scenery that bobs down 0.8 units and back up, 2 seconds each way, for ever.
class GridScan : public Component {
 public:
  static constexpr float kDrop = 0.8f;
  static constexpr float kSeconds = 2.0f;

  void Start() override;
};

}  // namespace ch
