#pragma once
#include "platform/scene.h"

namespace ch {

// Opens the game's store page; a player who went there is not asked for a rating again.
class RateButton : public Component {
 public:
  RateButton();
  // Bound to the rate button.
  void OnClick();
};

}  // namespace ch
