/*
 * Fit compares the size and insets wanted now with those the canvas and Screen hold, and sets only
 * what differs. KeepSize and KeepInsets record fixed values that later calls to Fit prefer over
 * the measured ones.
 */
#include "backends/web/WebScreen.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "platform/rendering.h"

namespace ch {

namespace {
constexpr const char* kCanvas = "#canvas";

// Sides in CSS pixels: 0 top, 1 right, 2 bottom, 3 left.
EM_JS(double, SafeInset, (int side), { return Module.crewhunt.insets[side]; });

// Rounds to whole pixels, at least 1 for a collapsed canvas: 411.4 at ratio 2 gives 823.
int Pixels(double cssPixels, double ratio) { return std::max(1, int(std::lround(cssPixels * ratio))); }

EM_JS(void, ShowWhole, (), { Module.canvas.style.objectFit = "contain"; });
}  // namespace

void WebScreen::KeepSize(int width, int height) {
  keptWidth_ = width;
  keptHeight_ = height;
  ShowWhole();
}

void WebScreen::KeepInsets(SafeInsets insets) { keptInsets_ = insets; }

void WebScreen::Fit() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  double ratio = std::min(emscripten_get_device_pixel_ratio(), kMaxPixelRatio);
  bool kept = keptWidth_ > 0;
  int width = kept ? keptWidth_ : Pixels(cssWidth, ratio), height = kept ? keptHeight_ : Pixels(cssHeight, ratio);
  int canvasWidth = 0, canvasHeight = 0;
  emscripten_get_canvas_element_size(kCanvas, &canvasWidth, &canvasHeight);
  // Setting a canvas's size clears it, even to the same size.
  if (canvasWidth != width || canvasHeight != height) emscripten_set_canvas_element_size(kCanvas, width, height);
  SafeInsets insets = keptInsets_.value_or(SafeInsets{});
  if (!kept && !keptInsets_) {
    // The page reports CSS pixels, so 47 at ratio 2 becomes 94 screen pixels.
    insets = SafeInsets{float(SafeInset(0) * ratio), float(SafeInset(1) * ratio), float(SafeInset(2) * ratio),
                        float(SafeInset(3) * ratio)};
  }
  if (!(Screen::safeInsets() == insets)) Screen::SetSafeInsets(insets);
  if (Screen::width() != width || Screen::height() != height) Screen::Set(width, height);
}

}  // namespace ch
