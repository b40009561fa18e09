#include <gtest/gtest.h>

#include <vector>

#include "content/PixelCanvas.h"

namespace ch {
namespace {

// Pixel (x, y) of a picture numbered by position, so every copied pixel can be told apart.
uint8_t Code(int x, int y) { return uint8_t(1 + y * 16 + x); }

PixelCanvas Numbered(int width, int height) {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) rgba.insert(rgba.end(), {Code(x, y), Code(x, y), Code(x, y), 255});
  return PixelCanvas(width, height, rgba);
}

// Blitting copies the picture's pixels that land inside the canvas and leaves the rest alone,
// whichever edges it hangs over.
TEST(PixelCanvas, BlitCopiesOnlyWhatLandsInside) {
  const struct {
    int x, y;
  } places[] = {{0, 0}, {1, 1}, {-1, 0}, {0, -2}, {3, 2}, {-2, -2}, {4, 0}, {0, 3}, {-3, 0}, {5, 5}};
  const PixelCanvas picture = Numbered(3, 2);
  for (const auto& [px, py] : places) {
    SCOPED_TRACE(testing::Message() << "at " << px << ", " << py);
    PixelCanvas canvas(4, 3);
    canvas.Blit(picture, px, py);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) {
        const int sx = x - px, sy = y - py;
        const bool inside = sx >= 0 && sy >= 0 && sx < 3 && sy < 2;
        EXPECT_EQ(canvas.rgba()[(y * 4 + x) * 4], inside ? Code(sx, sy) : 0) << "pixel " << x << ", " << y;
      }
  }
}

}  // namespace
}  // namespace ch
