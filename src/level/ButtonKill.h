#pragma once
#include "level/WorldButton.h"

namespace ch {

// Armed by a crewmate near the player; a tap makes that crewmate the player's target.
class ButtonKill : public WorldButton {
 protected:
  const char* buttonTag() const override;
};

}  // namespace ch
