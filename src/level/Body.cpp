/*
 * Keeps a body's panels turned to the camera and arms or disarms its broom button. A tap only
 * stores the body in the player's targetBroom.
 */
#include "level/Body.h"

#include "level/CameraFacing.h"
#include "level/Player.h"

namespace ch {

CH_REGISTER_COMPONENT(Body);

void Body::ReadFields(FieldReader& fields) {
  fields("canvasHUD", canvasHUD);
  fields("buttonBroom", buttonBroom);
  fields.Optional("marker", marker);
}

void Body::Update() {
  CameraFacing::Apply(canvasHUD->transform());
  if (marker && marker->activeSelf()) CameraFacing::Apply(marker->transform());
}

// Each contact replaces the action, so a body never sends the player twice.
void Body::ShowButtonBroom(Player* _player) {
  canvasHUD->SetActive(true);
  // Both objects are held as Refs, and the player is tested at the tap, since it may be gone by
  // then.
  buttonBroom->OnClick.Set([sweeper = Ref<Player>(_player), self = Ref<GameObject>(&gameObject())] {
    if (sweeper) sweeper->targetBroom = self;
  });
}

void Body::HideButtonBroom() {
  canvasHUD->SetActive(false);
  buttonBroom->OnClick.Clear();
}

}  // namespace ch
