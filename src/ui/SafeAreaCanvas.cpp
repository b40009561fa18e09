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
  if (width < height) {
    FitHeight(Screen::safeArea(), height);
    FitAcross(Screen::safeArea(), width, false);
  } else {
    FitWidth(Screen::safeArea(), width);
    FitAcross(Screen::safeArea(), height, true);
  }
}

// The screen's short sides (the sides in portrait, bottom and top in landscape) have insets too,
// from notches held sideways and home bars; both come off the panel's whole size there.
void SafeAreaCanvas::FitAcross(const Rect& safe, float screenSide, bool vertical) {
  RectTransform& panel = Panel();
  const Rect whole = panel.rect();
  if (vertical) {
    const float h = whole.height;
    panel.offsetMin.y = safe.y / screenSide * h;
    panel.offsetMax.y = (safe.y + safe.height) / screenSide * h - h;
  } else {
    const float w = whole.width;
    panel.offsetMin.x = safe.x / screenSide * w;
    panel.offsetMax.x = (safe.x + safe.width) / screenSide * w - w;
  }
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
