/*
 * Awake compares the screen's shape with the base ratio by cross-multiplying, and sets the match
 * value only when the screen is the more elongated; a square base or an equal shape changes
 * nothing.
 */
#include "ui/ScaleCanvas.h"

#include <algorithm>

#include "platform/ui.h"

namespace ch {

CH_REGISTER_COMPONENT(ScaleCanvas);

namespace {
constexpr float kByWidth = 0;
constexpr float kByHeight = 1;
}  // namespace

void ScaleCanvas::ReadFields(FieldReader& fields) {
  fields.Optional("baseAspectRatio", baseAspectRatio);
  if (!(baseAspectRatio.x > 0 && baseAspectRatio.y > 0)) fields.Reject("both sides must be above 0");
}

// The screen's sides are compared long to long and short to short, so orientation does not matter.
void ScaleCanvas::Awake() {
  const auto longSide = static_cast<float>(std::max(Screen::width(), Screen::height()));
  const auto shortSide = static_cast<float>(std::min(Screen::width(), Screen::height()));
  const float bx = baseAspectRatio.x, by = baseAspectRatio.y;
  if (bx > by) {
    // For a base of 16 by 9 and a 2400 by 1080 screen, 9 * 2400 = 21600 exceeds 16 * 1080 = 17280,
    // so the height is matched.
    if (by * longSide > bx * shortSide) SetMatch(kByHeight);
  } else if (bx < by) {
    if (by * shortSide < bx * longSide) SetMatch(kByWidth);
  }
}

void ScaleCanvas::SetMatch(float match) {
  if (CanvasScaler* scaler = GetComponent<CanvasScaler>()) scaler->matchWidthOrHeight = match;
  else Log::Error("ScaleCanvas on '", gameObject().name, "': the object has no CanvasScaler to set");
}

}  // namespace ch
