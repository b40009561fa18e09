#pragma once
#include "level/Player.h"
#include "level/WorldButton.h"

namespace ch {

// A game controller in a level: A taps the nearest armed world button, kill buttons first, then
// vent, door and broom buttons; B climbs out of the vent the player is in. An A that the screen's
// focused button took (the start control, a popup) does nothing here.
class GamepadPlay : public Component {
 public:
  Ref<Player> player;

  void Update() override;
  void ReadFields(FieldReader& fields) override;
  // The armed button A would tap now, or nullptr.
  WorldButton* Choice() const;

 private:
  void LeaveVent() const;
  float DistanceTo(const WorldButton& button) const;
};

}  // namespace ch
