#include "ui/FPSDisplay.h"

#include <cmath>
#include <cstdio>

#include "platform/gui.h"
#include "platform/rendering.h"

namespace ch {

CH_REGISTER_COMPONENT(FPSDisplay);

namespace {
// A frame of exactly 1/60 s comes back from float seconds as 59.999996 frames per second;
// truncating must not turn that rounding into a lost frame.
constexpr double kRoundingSlack = 1e-3;
constexpr int kHeightPercent = 2;
}  // namespace

void FPSDisplay::Update() {
  const float frame = Time::unscaledDeltaTime();
  if (frame <= 0) return;
  deltaTime = deltaTime == 0 ? frame : deltaTime + (frame - deltaTime) * kSmoothing;
  fps = static_cast<float>(std::trunc(1.0 / static_cast<double>(frame) + kRoundingSlack));
}

void FPSDisplay::OnGUI() {
  const int height = Screen::height() * kHeightPercent / 100;
  GuiStyle style;
  style.alignment = TextAnchor::UpperLeft;
  style.fontSize = height;
  style.textColor = Color::White();
  char text[64];
  std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", static_cast<double>(deltaTime) * 1000.0,
                static_cast<double>(fps));
  Gui::Label(Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(height)}, text, style);
}

}  // namespace ch
