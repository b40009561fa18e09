#pragma once
#include "platform/scene.h"

namespace ch {

// Carries the long-lived managers across scene loads. Only the first such object survives; a
// later copy destroys itself and leaves the first with its managers.
class ObjectDontDestroy : public Component {
 public:
  void Awake() override;
};

}  // namespace ch
