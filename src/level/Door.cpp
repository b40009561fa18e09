/*
 * Turns a tap on the floating button into an animator trigger and a matching picture.
 * ShowVentButton arms the button and HideVentButton disarms it; a tap in between flips isOpen
 * first, so that ShowIcon, called last, draws the new state. OpenDoor and CloseDoor only fire
 * their triggers and leave isOpen as it was.
 */
#include "level/Door.h"

#include "level/CameraFacing.h"
#include "progress/Constant.h"

namespace ch {

CH_REGISTER_COMPONENT(Door);

void Door::ReadFields(FieldReader& fields) {
  fields("mAnimator", mAnimator);
  fields("uiVentGroup", uiVentGroup);
  fields("buttonDoor", buttonDoor);
  fields("isOpen", isOpen);
  fields.Optional("icon", icon);
  fields.Optional("spriteOpen", spriteOpen);
  fields.Optional("spriteClose", spriteClose);
}

void Door::Update() { CameraFacing::Apply(uiVentGroup->transform()); }

// An armed button keeps its action, so the action is never doubled.
void Door::ShowVentButton() {
  uiVentGroup->SetActive(true);
  ShowIcon();
  if (!buttonDoor->OnClick) buttonDoor->OnClick.Set([this] { OnClickButtonDoor(); });
}

void Door::HideVentButton() {
  uiVentGroup->SetActive(false);
  buttonDoor->OnClick.Clear();
}

void Door::OpenDoor() { mAnimator->SetTrigger(Constant::ANIM_OPEN_DOOR); }

void Door::CloseDoor() { mAnimator->SetTrigger(Constant::ANIM_CLOSE_DOOR); }

void Door::OnClickButtonDoor() {
  if (isOpen) {
    isOpen = false;
    CloseDoor();
  } else {
    isOpen = true;
    OpenDoor();
  }
  ShowIcon();
}

void Door::ShowIcon() {
  // The icon is optional; a door without one works the same with no picture.
  if (Image* picture = icon.get()) picture->sprite = isOpen ? spriteClose : spriteOpen;
}

}  // namespace ch
