/*
 * Decodes byte strings with NextCodepoint until they are used up and compares the code points with
 * a table of valid and broken UTF-8.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/utf8.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

struct Decoding {
  const char* name;
  std::string bytes;
  std::vector<uint32_t> codepoints;
};

void PrintTo(const Decoding& d, std::ostream* out) { *out << d.name; }

class Utf8Decoding : public ::testing::TestWithParam<Decoding> {};

TEST_P(Utf8Decoding, GivesEachCharacterOrOneReplacementPerBrokenByte) {
  std::vector<uint32_t> decoded;
  const std::string& bytes = GetParam().bytes;
  // The loop has no step of its own: NextCodepoint takes `i` by reference and must move it on by
  // at least one byte, even on broken input, or the loop would not end.
  for (std::size_t i = 0; i < bytes.size();) decoded.push_back(NextCodepoint(bytes, i));
  EXPECT_EQ(decoded, GetParam().codepoints);
}

constexpr uint32_t R = kReplacementCodepoint;

// E5 85 B3 gives 0x5000 + 0x140 + 0x33 = 0x5173. C0 AF would spell "/" in two bytes and is
// refused, one replacement for each byte. The literal "a\x85" "b" is split because a hex escape
// would swallow the b as another digit.
INSTANTIATE_TEST_SUITE_P(
    Text, Utf8Decoding,
    ::testing::Values(Decoding{"Ascii", "Az 9", {'A', 'z', ' ', '9'}},
                      Decoding{"TwoBytes", "\xC3\xA9", {0xE9}},
                      Decoding{"ThreeBytes", "\xE5\x85\xB3", {0x5173}},
                      Decoding{"FourBytes", "\xF0\x9F\x98\x80", {0x1F600}},
                      Decoding{"Highest", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
                      Decoding{"OverlongSlash", "\xC0\xAF", {R, R}},
                      Decoding{"OverlongThreeBytes", "\xE0\x80\xAF", {R, R, R}},
                      Decoding{"OverlongFourBytes", "\xF0\x80\x80\xAF", {R, R, R, R}},
                      Decoding{"Surrogate", "\xED\xA0\x80", {R, R, R}},
                      Decoding{"BeyondTheLast", "\xF4\x90\x80\x80", {R, R, R, R}},
                      Decoding{"StrayContinuation", "a\x85" "b", {'a', R, 'b'}},
                      Decoding{"CutShortAtTheEnd", "a\xE5\x85", {'a', R, R}},
                      Decoding{"CutShortBeforeAscii", "\xE5\x85z", {R, R, 'z'}},
                      Decoding{"NeverAByte", "\xFF\xFE", {R, R}}),
    CaseName());

}  // namespace
}  // namespace ch::test
