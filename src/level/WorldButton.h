#pragma once
#include "level/Callback.h"
#include "platform/input.h"

namespace ch {

// A button floating in the 3D scene over the thing it acts on. Its owner arms it (OnClick) while
// the player's radar touches the owner. A world tap (see input.h) whose ray met, within the
// layers of `layer`, a collider carrying this kind's tag runs OnClick: the test is on the tag
// alone, so one tap on any button of a kind runs every armed button of that kind.
class WorldButton : public WorldTapTarget {
 public:
  static constexpr float kTapReach = WorldTapTarget::kTapReach;

  Callback OnClick;

  bool armed() const override { return static_cast<bool>(OnClick); }
  // Runs OnClick if it is armed: the same as a tap on the button.
  void ClickKill();
  void Update() override;
  // The tag that a tap must hit for this kind of button.
  virtual const char* buttonTag() const = 0;

 private:
  bool TapHitsThisKind() const;
};

}  // namespace ch
