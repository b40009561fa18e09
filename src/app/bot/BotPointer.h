#pragma once
#include <vector>

#include "platform/input.h"

namespace ch {

// The bot's one finger. Each frame it does one thing, as a thumb on a phone would: lifts off,
// holds the floating joystick deflected in a direction, or taps a point (a tap first lifts a
// finger that is steering).
class BotPointer {
 public:
  // The events of this frame go to `events`.
  void BeginFrame(std::vector<InputEvent>& events) { out_ = &events; }
  void LetGo();
  // `direction` in the joystick's terms (x right = world x, y up = world z), length 0 to 1.
  // Every touch is also a tap for the world buttons, so a new touch keeps off armed ones on
  // `worldLayers`.
  void Steer(const Joystick& joystick, Vec2 direction, int worldLayers);
  void Tap(Vec2 screenPoint);

 private:
  void Emit(InputEvent::Kind kind, Vec2 at);
  // Where a new touch for the joystick goes: low in its area, away from the player and the
  // buttons around it, at the next of a few places when one does not take the touch.
  Vec2 Anchor(const Joystick& joystick, int worldLayers);
  static float KnobPixels(const Joystick& joystick);

  std::vector<InputEvent>* out_ = nullptr;
  bool held_ = false;
  bool steering_ = false;  // the held finger went down for the joystick
  Vec2 at_{0.0f};
  int anchorTry_ = 0;
};

}  // namespace ch
