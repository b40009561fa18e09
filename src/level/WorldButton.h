#pragma once
#include "level/Callback.h"
#include "platform/scene.h"

namespace ch {

// A button floating in the 3D scene over the thing it acts on. Its owner arms it (OnClick) while
// the player's radar touches the owner. A tap whose ray from the main camera first meets, within
// the layers of `layer`, a collider carrying this kind's tag runs OnClick: the test is on the tag
// alone, so one tap on any button of a kind runs every armed button of that kind.
class WorldButton : public Component {
 public:
  static constexpr float kTapReach = 100.0f;

  int layer = 0;
  Callback OnClick;

  // Runs OnClick if it is armed: the same as a tap on the button.
  void ClickKill();
  void Update() override;
  void ReadFields(FieldReader& fields) override;

 protected:
  // The tag that a tap must hit for this kind of button.
  virtual const char* buttonTag() const = 0;

 private:
  bool TapHitsThisKind(Vec2 screenPoint) const;
};

}  // namespace ch
