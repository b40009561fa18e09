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

}  // namespace ch
