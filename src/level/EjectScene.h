#pragma once
#include "platform/scene.h"

namespace ch {

// The eject scene's own object: leaving the scene releases what it loaded.
class EjectScene : public Component {
 public:
  void OnDestroy() override;
};

}  // namespace ch
