/*
 * Answers input queries from the current InputSystem's per-frame state. With no system, they fall
 * back to a shared default state or an empty tap list, so callers need no check of their own.
 */
#include "platform/input.h"

namespace ch {

namespace {
const InputState& Current() {
  static const InputState none;
  const InputSystem* system = InputSystem::current();
  return system ? system->state() : none;
}
}  // namespace

bool Input::PointerDown() { return Current().pointerDown; }
bool Input::PointerHeld() { return Current().pointerHeld; }
bool Input::PointerUp() { return Current().pointerUp; }
Vec2 Input::PointerPosition() { return Current().pointerPosition; }
const std::vector<PointerState>& Input::Pointers() { return Current().pointers; }
Vec2 Input::KeyboardDirection() { return Current().keyboardDirection; }

bool Input::GamepadPressed(GamepadButton button) {
  // Each button owns the bit of its enum value: value 3 tests mask 8. InputSystem clears the mask
  // every frame, so this reports the press, not the hold.
  return (Current().gamepadDown & (1u << static_cast<unsigned>(button))) != 0;
}

const std::vector<WorldTap>& Input::WorldTaps() {
  static const std::vector<WorldTap> none;
  const InputSystem* system = InputSystem::current();
  return system ? system->worldTaps() : none;
}

}  // namespace ch
