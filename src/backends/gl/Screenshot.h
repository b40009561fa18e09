#pragma once
// Reading the frame back and saving it as a PNG.
#include <cstdint>
#include <string>
#include <vector>

namespace ch {

class Screenshot {
 public:
  // The current draw buffer (call before presenting it), top row first.
  static void Read(int width, int height, std::vector<uint8_t>& rgba);
  // False with a message naming the file when it cannot be written.
  static bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, std::string& error);
};

}  // namespace ch
