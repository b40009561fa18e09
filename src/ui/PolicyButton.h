#pragma once
#include "platform/scene.h"

namespace ch {

// Opens the privacy-policy page.
class PolicyButton : public Component {
 public:
  PolicyButton();
  // Bound to the policy button.
  void OnClick();
};

}  // namespace ch
