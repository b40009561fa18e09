#pragma once
// The window's input as the game's pointers and keyboard direction: the mouse's left button is
// pointer 0, each finger down is a pointer of its own (the mouse events SDL makes from touches
// are dropped, the touch itself counts); arrows and WASD hold a direction.
// It also handles the window: a resize re-fits the screen at once, F11 toggles fullscreen,
// Escape or closing the window ends the game, F3 runs the overlay toggle. Minimising the window
// or moving the focus away pauses the app, restoring it with the focus resumes it: one pause
// and one resume per trip to the background, however many window events it takes. Game
// controllers come in through SdlGamepads.
#include <SDL.h>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "backends/sdl/SdlGamepads.h"
#include "backends/sdl/SdlWindow.h"
#include "platform/input.h"

namespace ch {

class SdlInput : public InputSource {
 public:
  explicit SdlInput(SdlWindow& window);
  void Poll(std::vector<InputEvent>& events) override;
  // Handles one event (Poll feeds every pending one here).
  void Handle(const SDL_Event& event, std::vector<InputEvent>& events);
  void SetOverlayToggle(std::function<void()> toggle) { overlayToggle_ = std::move(toggle); }

 private:
  Vec2 FromWindow(int x, int y) const;
  Vec2 FromTouch(float x, float y) const;
  void Keyboard(std::vector<InputEvent>& events);
  void Finger(const SDL_TouchFingerEvent& finger, InputEvent::Kind kind, std::vector<InputEvent>& events);
  // The pointer of a finger that is down (1, 2, ...: 0 is the mouse), or -1. A new finger takes
  // the first free one when `claim` is set.
  int PointerOf(SDL_FingerID finger, bool claim);
  void Window(const SDL_WindowEvent& event, std::vector<InputEvent>& events);
  void Key(const SDL_KeyboardEvent& event);

  SdlWindow& window_;
  SdlGamepads gamepads_;
  std::array<std::optional<SDL_FingerID>, 10> fingers_;  // by pointer - 1
  Vec2 keyboard_{0.0f};
  bool minimised_ = false;
  bool unfocused_ = false;
  bool paused_ = false;
  std::function<void()> overlayToggle_;
};

}  // namespace ch
