#pragma once
#include "level/WorldButton.h"

namespace ch {

// Armed by a body near the player (from level 20 on); a tap sends the player to sweep it away.
class ButtonBroom : public WorldButton {
 public:
  // The canvas on this object takes its pointer through the main camera.
  void Start() override;

 protected:
  const char* buttonTag() const override;
};

}  // namespace ch
