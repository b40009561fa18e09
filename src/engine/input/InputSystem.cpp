#include <algorithm>

#include "engine/ui/UiRaycaster.h"
#include "platform/input.h"

#include "platform/Services.h"

namespace ch {

namespace {
constexpr std::size_t kUsualPointers = 10;  // fingers on a phone: no reallocation in play

bool InJoystick(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (t->gameObject().GetComponent<Joystick>()) return true;
  return false;
}
}  // namespace

InputSystem::InputSystem(InputSource& source) : source_(source) {
  events_.reserve(64);
  presses_.reserve(kUsualPointers);
  worldTaps_.reserve(kUsualPointers);
  state_.pointers.reserve(kUsualPointers);
}

InputSystem* InputSystem::current() { return Services::Get().input; }

void InputSystem::BeginFrame() {
  events_.clear();
  source_.Poll(events_);
  StartFrame();
  for (const InputEvent& e : events_) Apply(e);
  TapWorld();
  for (Joystick* joystick : Joystick::tracked()) joystick->Track(state_);
}

// Pointers that went up in the last frame are gone; this frame's edges start clear.
void InputSystem::StartFrame() {
  state_.pointerDown = false;
  state_.pointerUp = false;
  state_.pressTapsWorld = false;
  state_.gamepadDown = 0;
  presses_.clear();
  std::erase_if(state_.pointers, [](const PointerState& p) { return !p.held; });
  for (PointerState& p : state_.pointers) p.down = p.up = false;
}

// Runs before the joysticks look at the press, so that a press on an armed world button never
// also starts the joystick. Every finger's press is looked at: a second finger taps a button while
// the first steers.
void InputSystem::TapWorld() {
  worldTaps_.clear();
  const int layers = WorldTapTarget::TapLayers();
  if (presses_.empty() || layers == 0) return;
  const RayBatch still;
  for (Vec2 press : presses_) {
    RaycastHit hit;
    if (UiTakesPressAt(press) || !RayMeetsArmedTarget(press, layers, hit)) continue;
    worldTaps_.push_back(WorldTap{press, hit.collider});
    if (state_.pointerDown && press == state_.pressPosition) state_.pressTapsWorld = true;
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

PointerState* InputSystem::Find(int id) {
  auto it = std::find_if(state_.pointers.begin(), state_.pointers.end(), [id](const PointerState& p) { return p.id == id; });
  return it == state_.pointers.end() ? nullptr : &*it;
}

// The primary pointer moves even while up (a mouse hovering); other pointers exist only while down.
void InputSystem::Apply(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::PointerPress:
      Press(e.pointer, e.value);
      break;
    case InputEvent::Kind::PointerMove:
      if (PointerState* p = Find(e.pointer)) p->position = e.value;
      if (e.pointer == primary_) state_.pointerPosition = e.value;
      break;
    case InputEvent::Kind::PointerRelease:
      Release(e.pointer, e.value);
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

// A press of a pointer already down only moves it. A press and a release in one frame count as
// both down and up in that frame. The first press while the primary pointer is up makes its
// pointer the primary one.
void InputSystem::Press(int id, Vec2 at) {
  PointerState* p = Find(id);
  if (!p) p = &state_.pointers.emplace_back(PointerState{.id = id});
  if (!p->held) {
    p->down = true;
    p->held = true;
    p->pressPosition = at;
    presses_.push_back(at);
  }
  p->position = at;
  if (!state_.pointerHeld) primary_ = id;
  if (id != primary_) return;
  if (!state_.pointerHeld) {
    state_.pointerDown = true;
    state_.pointerHeld = true;
    state_.pressPosition = at;
  }
  state_.pointerPosition = at;
}

// A release of a pointer that is up is stale.
void InputSystem::Release(int id, Vec2 at) {
  if (PointerState* p = Find(id); p && p->held) {
    p->up = true;
    p->held = false;
    p->position = at;
  }
  if (id != primary_) return;
  if (state_.pointerHeld) {
    state_.pointerUp = true;
    state_.pointerHeld = false;
  }
  state_.pointerPosition = at;
}

}  // namespace ch
