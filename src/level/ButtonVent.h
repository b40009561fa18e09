#pragma once
#include "level/WorldButton.h"

namespace ch {

// Armed by a vent near the player; a tap drops the player into the vent or lets it climb out.
class ButtonVent : public WorldButton {
 protected:
  const char* buttonTag() const override;
};

}  // namespace ch
