/*
 * Turns SDL controller events into the game's stick and button events. Handle sends arrivals and
 * departures to Add and Remove, which keep the owned handles in open_, and left-stick motion to
 * Axis. All controllers share one stick position, so the latest value of each axis counts,
 * whichever controller sent it.
 */
#include "backends/sdl/SdlGamepads.h"

#include <algorithm>

#include "platform/scene.h"

namespace ch {

namespace {
// SDL's axis runs from -32768 to 32767, so the lowest value divides to just under -1 and Axis
// clamps it.
constexpr float kAxisRange = 32767.0f;
}  // namespace

SdlGamepads::SdlGamepads() {
  ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!ready_) Log::Warning("game controllers are off: ", SDL_GetError());
}

SdlGamepads::~SdlGamepads() {
  for (SDL_GameController* controller : open_) SDL_GameControllerClose(controller);
  if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// SDL reports the controllers present at the start as arrivals too.
bool SdlGamepads::Handle(const SDL_Event& e, std::vector<InputEvent>& events) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // Here `which` is a device index, but in the removal event it is an instance id; the two are
      // not interchangeable.
      Add(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Remove(e.cdevice.which);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      Axis(e.caxis, events);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
      if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A)
        events.push_back({InputEvent::Kind::GamepadPress, Vec2(float(GamepadButton::A), 0.0f)});
      else if (e.cbutton.button == SDL_CONTROLLER_BUTTON_B)
        events.push_back({InputEvent::Kind::GamepadPress, Vec2(float(GamepadButton::B), 0.0f)});
      // Other buttons are consumed without producing an input event.
      return true;
    default:
      return false;
  }
}

void SdlGamepads::Add(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::Warning("game controller ", deviceIndex, " cannot be opened: ", SDL_GetError());
    return;
  }
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  for (SDL_GameController* known : open_)
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(known)) == id) {
      // Opening a controller twice returns the same handle with one more reference; this close
      // gives that reference back and leaves the known one open.
      SDL_GameControllerClose(controller);
      return;
    }
  open_.push_back(controller);
  Log::Info("game controller connected: ", SDL_GameControllerName(controller));
}

void SdlGamepads::Remove(SDL_JoystickID instance) {
  auto it = std::find_if(open_.begin(), open_.end(), [instance](SDL_GameController* c) {
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == instance;
  });
  // A controller that could not be opened also reports its removal, and has nothing to close.
  if (it == open_.end()) return;
  SDL_GameControllerClose(*it);
  open_.erase(it);
  Log::Info("game controller disconnected");
}

// The stick's y grows downwards in SDL; the game's up is +y. Inside the dead zone it rests.
void SdlGamepads::Axis(const SDL_ControllerAxisEvent& axis, std::vector<InputEvent>& events) {
  const float value = std::clamp(float(axis.value) / kAxisRange, -1.0f, 1.0f);
  // Each event carries a single axis, so stick_ remembers the other one.
  if (axis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick_.x = value;
  else if (axis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick_.y = -value;
  else return;
  const float length = Magnitude(stick_);
  // Rescaled so that movement starts from zero at the dead zone's edge: a stick at (0.625, 0)
  // gives (0.625 - 0.25) / 0.75 = 0.5. A corner such as (1, 1) is longer than 1 and is cut to
  // length 1. The first branch also prevents a division by zero.
  const Vec2 direction =
      length <= kDeadZone ? Vec2(0.0f) : stick_ / length * std::min(1.0f, (length - kDeadZone) / (1.0f - kDeadZone));
  // Jitter inside the dead zone sends nothing; coming back to rest sends one zero direction.
  if (direction == sent_) return;
  sent_ = direction;
  events.push_back({InputEvent::Kind::GamepadStick, direction});
}

}  // namespace ch
