#include "ui/SafeAreaCanvas.h"

namespace ch {

CH_REGISTER_COMPONENT(SafeAreaCanvas);

void SafeAreaCanvas::Start() { UpdateSafeArea(); }

void SafeAreaCanvas::UpdateSafeArea() {
  RectTransform& panel = Panel();
  panel.anchorMin = Vec2(0, 0);
  panel.anchorMax = Vec2(1, 1);
  const auto width = static_cast<float>(Screen::width());
  const auto height = static_cast<float>(Screen::height());
  if (width < height) FitHeight(Screen::safeArea(), height);
  else FitWidth(Screen::safeArea(), width);
}

RectTransform& SafeAreaCanvas::Panel() {
  if (!panel_) panel_ = GetComponent<RectTransform>();
  return *panel_;
}

// The upper inset is taken from the panel as the lower one has already shortened it.
void SafeAreaCanvas::FitHeight(const Rect& safe, float screenHeight) {
  RectTransform& panel = Panel();
  const float h = panel.rect().height;
  panel.offsetMin = Vec2(0, safe.y / screenHeight * h);
  const float shortened = panel.rect().height;
  panel.offsetMax = Vec2(0, (safe.y + safe.height) / screenHeight * shortened - shortened);
}

void SafeAreaCanvas::FitWidth(const Rect& safe, float screenWidth) {
  RectTransform& panel = Panel();
  const float w = panel.rect().width;
  panel.offsetMin = Vec2(safe.x / screenWidth * w, 0);
  const float narrowed = panel.rect().width;
  panel.offsetMax = Vec2((safe.x + safe.width) / screenWidth * narrowed - narrowed, 0);
}

}  // namespace ch
