/*
 * Reads the frame back from the GL, turns it into the top-down opaque RGBA that the PNG writer
 * takes, and writes the file.
 */
#include "backends/gl/Screenshot.h"

#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

#include <algorithm>

namespace ch {

void Screenshot::Read(int width, int height, std::vector<uint8_t>& rgba) {
  std::size_t row = std::size_t(width) * 4;
  rgba.resize(row * std::size_t(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // glReadPixels returns the bottom row first, so rows are swapped from the outside in. With
  // height 5, rows 0 and 4 then 1 and 3 change places, and row 2 stays.
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(rgba.begin() + std::ptrdiff_t(row * y), rgba.begin() + std::ptrdiff_t(row * (y + 1)),
                     rgba.begin() + std::ptrdiff_t(row * (height - 1 - y)));
  for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the window is opaque
}

bool Screenshot::WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                          std::string& error) {
  if (stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) return true;
  error = "screenshot " + path + ": cannot be written";
  return false;
}

}  // namespace ch
