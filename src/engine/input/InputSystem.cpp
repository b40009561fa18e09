#include "engine/ui/UiRaycaster.h"
#include "platform/input.h"

#include "platform/Services.h"

namespace ch {

namespace {
bool InJoystick(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (t->gameObject().GetComponent<Joystick>()) return true;
  return false;
}
}  // namespace

InputSystem::InputSystem(InputSource& source) : source_(source) {
  events_.reserve(64);
  presses_.reserve(8);
  worldTaps_.reserve(8);
}

InputSystem* InputSystem::current() { return Services::Get().input; }

void InputSystem::BeginFrame() {
  events_.clear();
  source_.Poll(events_);
  state_.pointerDown = false;
  state_.pointerUp = false;
  state_.pressTapsWorld = false;
  state_.gamepadDown = 0;
  presses_.clear();
  for (const InputEvent& e : events_) Apply(e);
  TapWorld();
  for (Joystick* joystick : Joystick::tracked()) joystick->Track(state_);
}

// Runs before the joysticks look at the press, so that a press on an armed world button never
// also starts the joystick.
void InputSystem::TapWorld() {
  worldTaps_.clear();
  const int layers = WorldTapTarget::TapLayers();
  if (presses_.empty() || layers == 0) return;
  const RayBatch still;
  for (Vec2 press : presses_) {
    RaycastHit hit;
    if (UiTakesPressAt(press) || !RayMeetsArmedTarget(press, layers, hit)) continue;
    worldTaps_.push_back(WorldTap{press, hit.collider});
    if (press == state_.pressPosition) state_.pressTapsWorld = true;
  }
}

// World-space canvases hold the world buttons' own pictures: only their widgets count as UI.
bool InputSystem::UiTakesPressAt(Vec2 screenPoint) {
  const UiHit hit = UiRaycaster::Raycast(screenPoint);
  if (hit.widget && hit.widget->interactable) return true;
  return hit.target && hit.canvas && hit.canvas->renderMode == Canvas::Mode::ScreenSpace &&
         !InJoystick(*hit.target);
}

bool InputSystem::RayMeetsArmedTarget(Vec2 screenPoint, int layers, RaycastHit& hit) {
  const Camera* camera = Camera::main();
  if (!camera || !Physics::Raycast(camera->ScreenPointToRay(screenPoint), WorldTapTarget::kTapReach, layers, hit))
    return false;
  const auto* target = hit.collider->gameObject().GetComponent<WorldTapTarget>();
  return target && target->isActiveAndEnabled() && target->armed();
}

// A press while already down (a second finger) only moves the primary pointer; a release while
// up is stale. A press and a release in one frame count as both down and up in that frame.
void InputSystem::Apply(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::PointerPress:
      if (!state_.pointerHeld) {
        state_.pointerDown = true;
        state_.pointerHeld = true;
        state_.pressPosition = e.value;
        presses_.push_back(e.value);
      }
      state_.pointerPosition = e.value;
      break;
    case InputEvent::Kind::PointerMove:
      state_.pointerPosition = e.value;
      break;
    case InputEvent::Kind::PointerRelease:
      if (state_.pointerHeld) {
        state_.pointerUp = true;
        state_.pointerHeld = false;
      }
      state_.pointerPosition = e.value;
      break;
    case InputEvent::Kind::KeyboardDirection:
      state_.keyboardDirection = e.value;
      break;
    case InputEvent::Kind::GamepadStick:
      state_.gamepadStick = e.value;
      break;
    case InputEvent::Kind::GamepadPress:
      state_.gamepadDown |= 1u << static_cast<unsigned>(e.value.x);
      break;
    case InputEvent::Kind::ApplicationPause:
      if (Runtime::Exists()) Runtime::Get().SendApplicationPause(e.value.x > 0);
      break;
  }
}

}  // namespace ch
