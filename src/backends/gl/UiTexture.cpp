/*
 * Keeps one RGBA texture on the CPU at three sizes and sends changed rows to the GPU. Writers
 * change level 0 and widen a single dirty row range; Flush rebuilds the smaller levels from it and
 * uploads them, so it has to run between the writes and the draw. Colours are stored premultiplied
 * by alpha.
 */
#include "backends/gl/UiTexture.h"

#include <algorithm>

#include "backends/gl/MipChain.h"

namespace ch {

namespace {
constexpr int kWhitePatch = 8;  // a white square in the bottom-right corner
}

UiTexture::UiTexture() {
  for (int level = 0; level < kLevels; ++level)
    levels_[level].assign(std::size_t(kWidth >> level) * std::size_t(kHeight >> level) * 4, 0);
  std::vector<uint8_t>& rgba = levels_[0];
  for (int y = kHeight - kWhitePatch; y < kHeight; ++y)
    std::fill_n(&rgba[(std::size_t(y) * kWidth + kWidth - kWhitePatch) * 4], kWhitePatch * 4, uint8_t(255));
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  for (int level = 0; level < kLevels; ++level)
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, kWidth >> level, kHeight >> level, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The nearest mip level, sampled bilinearly: beside blending two levels it looks the same on
  // the HUD's sprites, and a software rasteriser spends half as long sampling each pixel.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The chain stops at level 2; without this limit GL would expect levels down to 1x1 and treat
  // the texture as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLevels - 1);
  MarkDirty(0, kHeight);
}

UiTexture::~UiTexture() { glDeleteTextures(1, &texture_); }

void UiTexture::PlaceAtlas(const Texture& atlas) {
  atlas_ = &atlas;
  // A larger atlas is cropped, and the last 8 rows are left alone so the white patch survives.
  int w = std::min(atlas.width, kWidth), h = std::min(atlas.height, kHeight - kWhitePatch);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned char* s = &atlas.rgba[(std::size_t(y) * atlas.width + x) * 4];
      uint8_t* d = &levels_[0][(std::size_t(y) * kWidth + x) * 4];
      unsigned a = s[3];
      for (int c = 0; c < 3; ++c) d[c] = uint8_t((s[c] * a + 127) / 255);  // premultiplied, as the UI shader blends
      d[3] = uint8_t(a);
    }
  MarkDirty(0, h);
}

Vec4 UiTexture::SpriteUv(const Sprite& sprite) const {
  // Sprite uvs are fractions of the atlas, so an atlas 512 wide scales u by 0.5. PlaceAtlas must
  // have run, as atlas_ is read here.
  float sx = float(atlas_->width) / kWidth, sy = float(atlas_->height) / kHeight;
  return Vec4(sprite.uv.x * sx, sprite.uv.y * sy, sprite.uv.z * sx, sprite.uv.w * sy);
}

Vec4 UiTexture::WhiteUv() const {
  // The inset of 2 texels gives u from 1018 to 1022 of 1024. On level 2 that is 254.5 to 255.5,
  // the centres of the patch's two texels, so bilinear sampling stays white there too.
  return Vec4(float(kWidth - kWhitePatch + 2) / kWidth, float(kHeight - kWhitePatch + 2) / kHeight,
              float(kWidth - 2) / kWidth, float(kHeight - 2) / kHeight);
}

// The stride is the bytes from one row to the next. Nothing is clipped: the rectangle has to fit
// the texture.
void UiTexture::WriteCoverage(int x, int y, int width, int height, const uint8_t* coverage, int stride) {
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col) {
      uint8_t a = coverage[row * stride + col];
      uint8_t* d = &levels_[0][(std::size_t(y + row) * kWidth + x + col) * 4];
      d[0] = d[1] = d[2] = d[3] = a;
    }
  MarkDirty(y, y + height);
}

void UiTexture::MarkDirty(int y0, int y1) {
  dirtyFrom_ = std::min(dirtyFrom_, y0);
  dirtyTo_ = std::max(dirtyTo_, y1);
}

void UiTexture::Flush() {
  if (dirtyFrom_ >= dirtyTo_) return;
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  int from = dirtyFrom_, to = dirtyTo_;
  for (int level = 0; level < kLevels; ++level) {
    int width = kWidth >> level, height = kHeight >> level;
    if (level > 0) {
      // Rounds outwards so a half-covered row is rebuilt too: rows 5 to 8 (end excluded) become 2
      // to 4, then 1 to 2.
      from /= 2;
      to = (to + 1) / 2;
      MipChain::Halve(levels_[level - 1], width * 2, height * 2, levels_[level], from, to);
    }
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, from, width, to - from, GL_RGBA, GL_UNSIGNED_BYTE,
                    &levels_[level][std::size_t(from) * std::size_t(width) * 4]);
  }
  dirtyFrom_ = kHeight;
  dirtyTo_ = 0;
}

}  // namespace ch
