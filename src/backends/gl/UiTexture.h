#pragma once
// The one texture most of the UI draws from, so a screen of buttons, icons and labels batches
// into few draws: the UI sprite atlas at its top and the font's glyphs, baked as text needs
// them, below. Kept on the CPU too; changed rows are sent before drawing.
#include <epoxy/gl.h>

#include <cstdint>
#include <vector>
#include <vector>

#include "platform/rendering.h"

namespace ch {

class UiTexture {
 public:
  static constexpr int kWidth = 1024;
  static constexpr int kHeight = 2048;

  UiTexture();
  ~UiTexture();
  UiTexture(const UiTexture&) = delete;
  UiTexture& operator=(const UiTexture&) = delete;

  // Copies the sprite atlas in; its sprites then draw from here (see SpriteUv).
  void PlaceAtlas(const Texture& atlas);
  const Texture* atlas() const { return atlas_; }
  // A sprite's uv within this texture, when its texture is the placed atlas.
  Vec4 SpriteUv(const Sprite& sprite) const;
  // A uv rectangle inside a white patch, for flat colour.
  Vec4 WhiteUv() const;

  // Writes an 8-bit coverage bitmap as white with that alpha at (x, y).
  void WriteCoverage(int x, int y, int width, int height, const uint8_t* coverage, int stride);
  // Sends the changed rows to the GPU, with the matching rows of its mipmaps.
  void Flush();
  static constexpr int kLevels = 3;
  GLuint id() const { return texture_; }

 private:
  void MarkDirty(int y0, int y1);

  std::vector<uint8_t> levels_[kLevels];  // level 0 is the full size
  const Texture* atlas_ = nullptr;
  GLuint texture_ = 0;
  int dirtyFrom_ = kHeight, dirtyTo_ = 0;
};

}  // namespace ch
