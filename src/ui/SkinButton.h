#pragma once
#include "platform/scene.h"

namespace ch {

// Opens the cosmetics shop.
class SkinButton : public Component {
 public:
  SkinButton();
  // Bound to the shop button.
  void OnClick();
};

}  // namespace ch
