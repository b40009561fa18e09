#pragma once
#include "platform/scene.h"

namespace ch {

// The level's start control: a press starts play.
class StartGameButton : public Component {
 public:
  StartGameButton();
  // Bound to the control's button. The control hides itself, so a finished level cannot be
  // started again.
  void OnClick();
};

}  // namespace ch
