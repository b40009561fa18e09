/*
 * Decodes UTF-8 one code point at a time, with strict validation. NextCodepoint relies on
 * Utf8SequenceLength, where 0 means malformed; both need i to be inside the text.
 */
#include "platform/utf8.h"

namespace ch {

std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // C0 and C1 are left out because they could only begin overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // below: overlong
    if (lead == 0xED) high = 0x9F;  // above: surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // below: overlong
    if (lead == 0xF4) high = 0x8F;  // above: beyond U+10FFFF
  } else {
    return 0;
  }
  // The length test comes first, so no byte past the end is read.
  if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  }
  return length;
}

uint32_t NextCodepoint(std::string_view text, std::size_t& i) {
  const std::size_t length = Utf8SequenceLength(text, i);
  const auto lead = static_cast<unsigned char>(text[i]);
  // Skipping a single byte guarantees progress and lets a valid character right after the bad byte
  // be found.
  if (length == 0) {
    ++i;
    return kReplacementCodepoint;
  }
  // Indexed by sequence length. E2 82 AC keeps 0x2 of its lead, then grows to 0x82 and 0x20AC.
  constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  uint32_t codepoint = lead & kLeadBits[length];
  for (std::size_t k = 1; k < length; ++k) codepoint = (codepoint << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
  i += length;
  return codepoint;
}

}  // namespace ch
