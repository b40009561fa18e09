#pragma once
#include "platform/math.h"

namespace ch {

// What the bot's finger does in one frame.
struct BotAction {
  enum class Kind { LetGo, Steer, Tap };
  Kind kind = Kind::LetGo;
  Vec2 value{0.0f};  // Steer: the joystick direction; Tap: the screen point

  static BotAction LetGo() { return {}; }
  static BotAction Steer(Vec2 direction) { return {Kind::Steer, direction}; }
  static BotAction Tap(Vec2 point) { return {Kind::Tap, point}; }
};

}  // namespace ch
