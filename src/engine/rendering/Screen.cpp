#include <algorithm>

#include "platform/rendering.h"

namespace ch {

namespace {
// Portrait phone-like default; the desktop window and tests set the real size.
int gWidth = 720;
int gHeight = 1280;
Rect gSafeArea{0, 0, 720, 1280};
SafeInsets gInsets;

// Insets wider than the screen leave an empty safe area, never a negative one.
Rect InsideInsets(int width, int height, const SafeInsets& in) {
  const float w = float(width), h = float(height);
  const float left = std::min(in.left, w), bottom = std::min(in.bottom, h);
  return Rect{left, bottom, std::max(0.0f, w - left - in.right), std::max(0.0f, h - bottom - in.top)};
}
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }
Rect Screen::safeArea() { return gSafeArea; }

void Screen::Set(int width, int height) { Set(width, height, InsideInsets(width, height, gInsets)); }

void Screen::SetSafeInsets(SafeInsets insets) {
  gInsets = insets;
  Set(gWidth, gHeight);
}

SafeInsets Screen::safeInsets() { return gInsets; }

void Screen::Set(int width, int height, Rect safeArea) {
  gWidth = width;
  gHeight = height;
  gSafeArea = safeArea;
}

}  // namespace ch
