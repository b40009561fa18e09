#pragma once
#include "level/ButtonBroom.h"
#include "platform/scene.h"

namespace ch {

class Player;

// The broom side of a dead body: from level 20 on, the player's radar arms its broom button,
// and a tap sends the player to sweep the body away.
class Body : public Component {
 public:
  Ref<GameObject> canvasHUD;
  Ref<ButtonBroom> buttonBroom;
  Ref<GameObject> marker;  // optional: shown while the body lies in a crewmate's way (BodyMarkers)

  void Update() override;
  void ReadFields(FieldReader& fields) override;

  void ShowButtonBroom(Player* _player);
  void HideButtonBroom();
};

}  // namespace ch
