/*
 * Builds each mipmap level from the one above by averaging 2 x 2 texels, and uploads it before
 * making the next.
 */
#include "backends/gl/MipChain.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace ch {

void MipChain::Halve(const std::vector<uint8_t>& source, int width, int height, std::vector<uint8_t>& target, int y0,
                     int y1) {
  int w = std::max(1, width / 2), h = std::max(1, height / 2);
  for (int y = std::max(0, y0); y < std::min(h, y1); ++y) {
    const uint8_t* r0 = &source[std::size_t(std::min(2 * y, height - 1)) * std::size_t(width) * 4];
    const uint8_t* r1 = &source[std::size_t(std::min(2 * y + 1, height - 1)) * std::size_t(width) * 4];
    uint8_t* out = &target[std::size_t(y) * std::size_t(w) * 4];
    for (int x = 0; x < w; ++x) {
      // The clamp keeps a side of length 1 in range: both samples then read texel 0.
      int a = std::min(2 * x, width - 1) * 4, b = std::min(2 * x + 1, width - 1) * 4;
      // Adding 2 rounds to nearest: 1, 1, 0 and 0 give (2 + 2) / 4 = 1.
      for (int c = 0; c < 4; ++c) out[x * 4 + c] = uint8_t((r0[a + c] + r0[b + c] + r1[a + c] + r1[b + c] + 2) / 4);
    }
  }
}

void MipChain::UploadAll(const uint8_t* rgba, int width, int height, int levels) {
  std::vector<uint8_t> level(rgba, rgba + std::size_t(width) * std::size_t(height) * 4), next;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int i = 0; i < levels; ++i) {
    glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    if (i + 1 == levels || (width == 1 && height == 1)) {
      // Mipmapped sampling needs every level up to the maximum, so it is set to the last one
      // uploaded. A 4 x 2 image asked for four levels stops at 1 x 1, level 2.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, i);
      return;
    }
    int w = std::max(1, width / 2), h = std::max(1, height / 2);
    next.assign(std::size_t(w) * std::size_t(h) * 4, 0);
    Halve(level, width, height, next, 0, h);
    level.swap(next);
    width = w;
    height = h;
  }
}

}  // namespace ch
