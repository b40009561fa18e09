#include "level/WorldButton.h"

#include "platform/input.h"
#include "platform/physics.h"
#include "platform/rendering.h"

namespace ch {

void WorldButton::ClickKill() {
  if (OnClick) OnClick.Invoke();
}

// Any finger's tap counts, so a second finger reaches the button while the first steers.
void WorldButton::Update() {
  for (const PointerState& pointer : Input::Pointers()) {
    if (pointer.down && TapHitsThisKind(pointer.position)) {
      ClickKill();
      return;
    }
  }
}

bool WorldButton::TapHitsThisKind(Vec2 screenPoint) const {
  const Camera* camera = Camera::main();
  if (!camera) return false;
  RaycastHit hit;
  const Ray ray = camera->ScreenPointToRay(screenPoint);
  return Physics::Raycast(ray, kTapReach, layer, hit) && hit.collider->gameObject().CompareTag(buttonTag());
}

void WorldButton::ReadFields(FieldReader& fields) { fields("layer", layer); }

}  // namespace ch
