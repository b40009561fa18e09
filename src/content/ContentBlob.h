#pragma once
// The content parts as one block of bytes, for the content cache. Reading checks every count and
// size against the bytes that are there, so a block that is damaged in a way its hash missed is
// refused rather than read past its end.
#include <cstdint>
#include <span>
#include <vector>

#include "content/ContentParts.h"

namespace ch {

class ContentBlob {
 public:
  static std::vector<uint8_t> Write(const ContentParts& parts);
  // False (and `parts` half filled) when the bytes do not hold a whole set of parts.
  static bool Read(std::span<const uint8_t> bytes, ContentParts& parts);
};

}  // namespace ch
