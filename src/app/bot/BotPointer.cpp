#include "app/bot/BotPointer.h"

#include <array>

#include "app/bot/ScreenTargets.h"

namespace ch {

namespace {
// Fractions of the joystick's area tried in turn for a new touch.
constexpr std::array<Vec2, 6> kAnchors{Vec2(0.5f, 0.15f), Vec2(0.25f, 0.15f), Vec2(0.75f, 0.15f),
                                       Vec2(0.5f, 0.3f),  Vec2(0.2f, 0.35f),  Vec2(0.8f, 0.35f)};
// A little past full deflection, so the knob is pinned at the rim and the direction is exact.
constexpr float kFullReach = 1.05f;
}  // namespace

void BotPointer::Emit(InputEvent::Kind kind, Vec2 at) {
  at_ = at;
  out_->push_back(InputEvent{kind, at});
}

void BotPointer::LetGo() {
  if (held_) Emit(InputEvent::Kind::PointerRelease, at_);
  held_ = false;
  steering_ = false;
}

void BotPointer::Tap(Vec2 screenPoint) {
  LetGo();
  Emit(InputEvent::Kind::PointerPress, screenPoint);
  Emit(InputEvent::Kind::PointerRelease, screenPoint);
}

Vec2 BotPointer::Anchor(const Joystick& joystick, int worldLayers) {
  const Rect area = joystick.ScreenArea();
  Vec2 point(0.0f);
  for (std::size_t tries = 0; tries < kAnchors.size(); ++tries, ++anchorTry_) {
    const Vec2 f = kAnchors[static_cast<std::size_t>(anchorTry_) % kAnchors.size()];
    point = Vec2(area.x + area.width * f.x, area.y + area.height * f.y);
    if (!ScreenTargets::MeetsArmedWorldButton(point, worldLayers)) break;
  }
  return point;
}

float BotPointer::KnobPixels(const Joystick& joystick) {
  for (const Transform* t = &joystick.transform(); t; t = t->parent())
    if (const Canvas* canvas = t->gameObject().GetComponent<Canvas>())
      return joystick.knobRadius * (joystick.GetComponent<RectTransform>() ? canvas->scaleFactor() : 1.0f);
  return joystick.knobRadius;
}

// The offset from where the knob appeared gives the direction; its length past the dead zone
// gives the deflection.
void BotPointer::Steer(const Joystick& joystick, Vec2 direction, int worldLayers) {
  const float length = Magnitude(direction);
  if (length <= 0.0f) {
    LetGo();
    return;
  }
  if (held_ && steering_ && !joystick.steering()) {
    // The last touch landed on something else: lift and try another spot of the area.
    LetGo();
    ++anchorTry_;
  }
  Vec2 center = joystick.center();
  if (!held_) {
    center = Anchor(joystick, worldLayers);
    Emit(InputEvent::Kind::PointerPress, center);
    held_ = true;
    steering_ = true;
  }
  const float reach = length >= 1.0f ? kFullReach : joystick.deadZone + length * (1.0f - joystick.deadZone);
  Emit(InputEvent::Kind::PointerMove, center + direction / length * reach * KnobPixels(joystick));
}

}  // namespace ch
