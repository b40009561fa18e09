#include "platform/input.h"

#include "platform/Services.h"

namespace ch {

InputSystem::InputSystem(InputSource& source) : source_(source) { events_.reserve(64); }

InputSystem* InputSystem::current() { return Services::Get().input; }

void InputSystem::BeginFrame() {
  events_.clear();
  source_.Poll(events_);
  state_.pointerDown = false;
  state_.pointerUp = false;
  for (const InputEvent& e : events_) Apply(e);
  for (Joystick* joystick : Joystick::tracked()) joystick->Track(state_);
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
    case InputEvent::Kind::ApplicationPause:
      if (Runtime::Exists()) Runtime::Get().SendApplicationPause(e.value.x > 0);
      break;
  }
}

}  // namespace ch
