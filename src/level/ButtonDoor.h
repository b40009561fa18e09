#pragma once
#include "level/WorldButton.h"

namespace ch {

// Armed by a door near the player; a tap opens or closes it.
class ButtonDoor : public WorldButton {
 protected:
  const char* buttonTag() const override;
};

}  // namespace ch
