#pragma once
// Game controllers as the game's stick and buttons: every controller SDL knows (plugged in
// before the start or later) is opened when it arrives and closed when it leaves; the left stick
// of any of them steers, A presses and B backs out.
#include <SDL.h>

#include <vector>

#include "platform/input.h"

namespace ch {

class SdlGamepads {
 public:
  static constexpr float kDeadZone = 0.25f;  // of the stick's travel

  SdlGamepads();
  ~SdlGamepads();
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;

  // Handles a controller event; false for any other event.
  bool Handle(const SDL_Event& event, std::vector<InputEvent>& events);
  std::size_t connected() const { return open_.size(); }

 private:
  void Add(int deviceIndex);
  void Remove(SDL_JoystickID instance);
  void Axis(const SDL_ControllerAxisEvent& axis, std::vector<InputEvent>& events);

  bool ready_ = false;
  std::vector<SDL_GameController*> open_;
  Vec2 stick_{0.0f};
  Vec2 sent_{0.0f};
};

}  // namespace ch
