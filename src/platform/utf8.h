#pragma once
// The one UTF-8 decoder, for game text and fonts alike. Only well-formed sequences decode: an
// overlong form, a surrogate, a code point beyond U+10FFFF or a sequence cut short is broken.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ch {

constexpr uint32_t kReplacementCodepoint = 0xFFFD;

// Length of the well-formed sequence starting at `text[i]`, or 0 when the bytes there are not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i);

// Decodes the character at `text[i]` and moves past it; a byte that starts no well-formed
// sequence reads as U+FFFD and is passed over alone.
uint32_t NextCodepoint(std::string_view text, std::size_t& i);

}  // namespace ch
