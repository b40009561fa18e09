#pragma once
#include "level/ButtonDoor.h"
#include "platform/animation.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace ch {

// A door between rooms, opened and closed by its floating button while the player is near.
// It only tells its animator "Open" or "Close"; what a closed door blocks is the door's content
// (see DoorBlocker). Its button's picture says what a tap does: close an open door, open a
// closed one (optional fields "icon", "spriteOpen" and "spriteClose").
class Door : public Component {
 public:
  Ref<Animator> mAnimator;
  Ref<GameObject> uiVentGroup;
  Ref<ButtonDoor> buttonDoor;
  bool isOpen = false;
  Ref<Image> icon;
  Sprite* spriteOpen = nullptr;
  Sprite* spriteClose = nullptr;

  void Update() override;
  void ReadFields(FieldReader& fields) override;

  void ShowVentButton();
  void HideVentButton();
  void OpenDoor();
  void CloseDoor();

 private:
  void OnClickButtonDoor();
  void ShowIcon();
};

}  // namespace ch
