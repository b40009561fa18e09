/*
 * Arms a vent's floating button and passes the player from vent to vent. While the button is
 * shown, a press first makes the player jump and then opens the lid; hiding it disarms both. The
 * `player` field is set only while someone is inside, and the arrow clicks depend on it.
 */
#include "level/Vent.h"

#include "level/CameraFacing.h"
#include "level/Player.h"
#include "progress/Constant.h"

namespace ch {

CH_REGISTER_COMPONENT(Vent);

Vent::Vent() { RegisterHandler("OnClickChangeVent", &Vent::OnClickChangeVent); }

void Vent::ReadFields(FieldReader& fields) {
  fields("mAnimator", mAnimator);
  fields("ventNeighbour", ventNeighbour);
  fields("uiVentGroup", uiVentGroup);
  fields("buttonVent", buttonVent);
  fields.Optional("highlight", highlight);
}

void Vent::Highlight(bool on) {
  if (highlight) highlight->SetActive(on);
}

void Vent::Update() { CameraFacing::Apply(uiVentGroup->transform()); }

// Appends without clearing: the scene's colliders give one contact start per visit, so a tap
// runs one JumpVent and one OpenVent.
void Vent::ShowVentButton(Player* _player) {
  uiVentGroup->SetActive(true);
  // The reference is tested at the press, not when the button is armed.
  buttonVent->OnClick.Append([this, jumper = Ref<Player>(_player)] {
    if (jumper) jumper->JumpVent(this);
  });
  buttonVent->OnClick.Append([this] { OpenVent(); });
}

void Vent::HideVentButton() {
  uiVentGroup->SetActive(false);
  buttonVent->OnClick.Clear();
}

void Vent::HideInVent(Player* _player) { player = _player; }

void Vent::ExitVent() { player = nullptr; }

void Vent::OpenVent() { mAnimator->SetTrigger(Constant::ANIM_OPEN_DOOR); }

void Vent::OnClickChangeVent(int _index) {
  // With two neighbours only 0 and 1 pass; an unset neighbour also leaves the player where it is.
  if (!player || _index < 0 || _index >= static_cast<int>(ventNeighbour.size())) return;
  Vent* next = ventNeighbour[static_cast<std::size_t>(_index)].get();
  if (!next) return;
  player->MoveOtherVent(next);
  // The next vent takes the player before this one lets go, as the reference is copied from here.
  next->player = player;
  player = nullptr;
}

}  // namespace ch
