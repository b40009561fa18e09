#pragma once
// The window's input as the game's one pointer and keyboard direction: the mouse's left button
// and the first finger down are the pointer (a second finger is ignored; the mouse events SDL
// makes from touches are dropped, the touch itself counts); arrows and WASD hold a direction.
// It also handles the window: a resize re-fits the screen at once, F11 toggles fullscreen,
// Escape or closing the window ends the game, F3 runs the overlay toggle. Minimising the window
// or moving the focus away pauses the app, restoring it with the focus resumes it: one pause
// and one resume per trip to the background, however many window events it takes. Game
// controllers come in through SdlGamepads.
#include <SDL.h>

#include <functional>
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
  void Window(const SDL_WindowEvent& event, std::vector<InputEvent>& events);
  void Key(const SDL_KeyboardEvent& event);

  SdlWindow& window_;
  SdlGamepads gamepads_;
  bool fingerDown_ = false;
  SDL_FingerID finger_ = 0;
  Vec2 keyboard_{0.0f};
  bool minimised_ = false;
  bool unfocused_ = false;
  bool paused_ = false;
  std::function<void()> overlayToggle_;
};

}  // namespace ch
