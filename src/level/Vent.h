#pragma once
#include <vector>

#include "level/ButtonVent.h"
#include "platform/animation.h"
#include "platform/scene.h"

namespace ch {

class Player;

// A vent: the player near it can drop in, travel underground to a linked vent and climb out
// there. Its controls float over it: the enter/leave button and one arrow per neighbour.
class Vent : public Component {
 public:
  Ref<Animator> mAnimator;  // the lid
  std::vector<Ref<Vent>> ventNeighbour;
  Ref<Player> player;  // the player while inside this vent
  Ref<GameObject> uiVentGroup;
  Ref<ButtonVent> buttonVent;
  Ref<GameObject> highlight;  // optional: shown while the player could travel here

  Vent();
  void Update() override;
  void ReadFields(FieldReader& fields) override;

  void ShowVentButton(Player* _player);
  void HideVentButton();
  // From an arrow control: the player inside travels to the neighbour at `_index`.
  void OnClickChangeVent(int _index);
  void OpenVent();
  void HideInVent(Player* _player);
  void ExitVent();
  void Highlight(bool on);
};

}  // namespace ch
