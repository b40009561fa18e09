/*
 * Drains SDL's event queue into the game's input events once per Poll, then compares the held keys
 * with the last direction sent. Handle offers each event to the gamepads first and sorts the rest
 * into pointer, window and key handling. Pointer positions leave here in screen pixels with y up,
 * whether they came from the mouse or a finger.
 */
#include "backends/sdl/SdlInput.h"

#include "platform/rendering.h"

namespace ch {

// Only a reference is kept, so the window must outlive this object.
SdlInput::SdlInput(SdlWindow& window) : window_(window) {}

void SdlInput::Poll(std::vector<InputEvent>& events) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event, events);
  // Comes after the loop because SDL updates its key state while events are pumped.
  Keyboard(events);
}

// Window points to drawable pixels, with the origin moved to the lower left.
Vec2 SdlInput::FromWindow(int x, int y) const {
  int w = 1, h = 1;
  SDL_GetWindowSize(window_.handle(), &w, &h);
  // With a 360 x 640 window on a 720 x 1280 screen, a click at (90, 160) becomes (180, 960). The
  // max avoids dividing by a zero size.
  float sx = float(Screen::width()) / float(std::max(1, w)), sy = float(Screen::height()) / float(std::max(1, h));
  return Vec2(float(x) * sx, float(Screen::height()) - float(y) * sy);
}

// SDL gives touches as fractions of the window with y down: (0.25, 0.25) on 720 x 1280 becomes
// (180, 960).
Vec2 SdlInput::FromTouch(float x, float y) const {
  return Vec2(x * float(Screen::width()), (1.0f - y) * float(Screen::height()));
}

void SdlInput::Handle(const SDL_Event& e, std::vector<InputEvent>& events) {
  using Kind = InputEvent::Kind;
  if (gamepads_.Handle(e, events)) return;
  switch (e.type) {
    case SDL_QUIT:
      Application::Quit(0);
      break;
    case SDL_WINDOWEVENT:
      Window(e.window, events);
      break;
    case SDL_KEYDOWN:
      Key(e.key);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      events.push_back({e.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerPress : Kind::PointerRelease, FromWindow(e.button.x, e.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) events.push_back({Kind::PointerMove, FromWindow(e.motion.x, e.motion.y)});
      break;
    case SDL_FINGERDOWN:
      Finger(e.tfinger, Kind::PointerPress, events);
      break;
    case SDL_FINGERMOTION:
      Finger(e.tfinger, Kind::PointerMove, events);
      break;
    case SDL_FINGERUP:
      Finger(e.tfinger, Kind::PointerRelease, events);
      break;
    default:
      break;
  }
}

// Fingers beyond the tenth are ignored.
void SdlInput::Finger(const SDL_TouchFingerEvent& finger, InputEvent::Kind kind, std::vector<InputEvent>& events) {
  // Only a press may claim a slot, so moves and releases of an ignored finger yield -1 and are
  // dropped.
  int pointer = PointerOf(finger.fingerId, kind == InputEvent::Kind::PointerPress);
  if (pointer < 0) return;
  // The slot is freed for the next finger, while this release still carries the old number.
  if (kind == InputEvent::Kind::PointerRelease) fingers_[std::size_t(pointer - 1)].reset();
  events.push_back({kind, FromTouch(finger.x, finger.y), pointer});
}

int SdlInput::PointerOf(SDL_FingerID finger, bool claim) {
  for (std::size_t i = 0; i < fingers_.size(); ++i)
    if (fingers_[i] == finger) return int(i) + 1;
  if (!claim) return -1;
  // The lowest free slot wins: if fingers 1 and 2 are down and 1 lifts, the next finger becomes
  // pointer 1 and the other stays 2.
  for (std::size_t i = 0; i < fingers_.size(); ++i) {
    if (fingers_[i]) continue;
    fingers_[i] = finger;
    return int(i) + 1;
  }
  return -1;
}

void SdlInput::Window(const SDL_WindowEvent& e, std::vector<InputEvent>& events) {
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: window_.RefitScreen(); return;
    case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
    case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: unfocused_ = true; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: unfocused_ = false; break;
    default: return;
  }
  // Minimising can bring both a focus loss and a minimise event. The first sets paused, the second
  // changes nothing, and the resume waits until both flags are clear.
  const bool paused = minimised_ || unfocused_;
  if (paused == paused_) return;
  paused_ = paused;
  // x is 1 for a pause and 0 for a resume.
  events.push_back({InputEvent::Kind::ApplicationPause, Vec2(paused ? 1.0f : 0.0f, 0.0f)});
}

// A held key repeats its key-down event; skipping repeats keeps F11 and F3 from flipping back and
// forth.
void SdlInput::Key(const SDL_KeyboardEvent& e) {
  if (e.keysym.sym == SDLK_ESCAPE) Application::Quit(0);
  else if (e.keysym.sym == SDLK_F11 && !e.repeat) window_.ToggleFullscreen();
  else if (e.keysym.sym == SDLK_F3 && !e.repeat && overlayToggle_) overlayToggle_();
}

void SdlInput::Keyboard(std::vector<InputEvent>& events) {
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  auto held = [keys](SDL_Scancode a, SDL_Scancode b) { return keys[a] || keys[b] ? 1.0f : 0.0f; };
  // Opposite keys cancel out, and an arrow with its matching letter counts once. Diagonals stay
  // (1, 1), not shortened to length 1.
  Vec2 direction(held(SDL_SCANCODE_RIGHT, SDL_SCANCODE_D) - held(SDL_SCANCODE_LEFT, SDL_SCANCODE_A),
                 held(SDL_SCANCODE_UP, SDL_SCANCODE_W) - held(SDL_SCANCODE_DOWN, SDL_SCANCODE_S));
  if (direction == keyboard_) return;
  keyboard_ = direction;
  events.push_back({InputEvent::Kind::KeyboardDirection, direction});
}

}  // namespace ch
