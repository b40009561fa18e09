#include "platform/rendering.h"

namespace ch {

namespace {
// Portrait phone-like default; the desktop window and tests set the real size.
int gWidth = 720;
int gHeight = 1280;
Rect gSafeArea{0, 0, 720, 1280};
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }
Rect Screen::safeArea() { return gSafeArea; }

void Screen::Set(int width, int height, Rect safeArea) {
  gWidth = width;
  gHeight = height;
  gSafeArea = safeArea;
}

}  // namespace ch
