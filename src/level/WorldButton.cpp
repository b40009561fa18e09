#include "level/WorldButton.h"

#include "platform/input.h"
#include "platform/physics.h"
#include "platform/rendering.h"

namespace ch {

void WorldButton::ClickKill() {
  if (OnClick) OnClick.Invoke();
}

void WorldButton::Update() {
  if (Input::PointerDown() && TapHitsThisKind()) ClickKill();
}

bool WorldButton::TapHitsThisKind() const {
  const Camera* camera = Camera::main();
  if (!camera) return false;
  RaycastHit hit;
  const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
  return Physics::Raycast(ray, kTapReach, layer, hit) && hit.collider->gameObject().CompareTag(buttonTag());
}

void WorldButton::ReadFields(FieldReader& fields) { fields("layer", layer); }

}  // namespace ch
