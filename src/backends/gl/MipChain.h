#pragma once
// Mipmaps made on the CPU with a 2 x 2 box filter over premultiplied RGBA: a software GL
// builds them far more slowly, and a dirty band of rows can be redone on its own.
#include <cstdint>
#include <vector>

namespace ch {

class MipChain {
 public:
  // The rows [y0, y1) of the level below `source` (width x height), written into `target`
  // (width / 2 x height / 2, already sized); odd edges repeat their last texel.
  static void Halve(const std::vector<uint8_t>& source, int width, int height, std::vector<uint8_t>& target, int y0, int y1);
  // Uploads `levels` levels of premultiplied pixels into the bound 2D texture.
  static void UploadAll(const uint8_t* rgba, int width, int height, int levels);
};

}  // namespace ch
