#include "level/WorldButton.h"

#include "platform/input.h"

namespace ch {

void WorldButton::ClickKill() {
  if (OnClick) OnClick.Invoke();
}

// Any finger's press counts (the input step casts each one), so a second finger reaches the
// button while the first steers.
void WorldButton::Update() {
  if (TapHitsThisKind()) ClickKill();
}

// Every press of the frame was cast once by the input step; this only reads what its ray met.
bool WorldButton::TapHitsThisKind() const {
  for (const WorldTap& tap : Input::WorldTaps()) {
    const Collider* met = tap.collider.get();
    if (met && (layer & (1 << met->gameObject().layer)) && met->gameObject().CompareTag(buttonTag())) return true;
  }
  return false;
}

}  // namespace ch
