/*
 * Pins down the exact text ToJson writes and checks that FromJson can read it. Tests that compare
 * whole strings fail on any change of spacing, member order, escaping or number format; the others
 * pass a value through both functions and inspect the result. The records come from Records.h,
 * whose VisitFields methods fix the member names and their order.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "Records.h"
#include "platform/json.h"

namespace ch::test {
namespace {

// The values are chosen to strain the writer: a quote that needs escaping, a name outside ASCII,
// an empty name, negative numbers and a float large enough to be written with an exponent.
Crate SampleCrate() {
  Crate crate;
  crate.label = "Box \"A\"";
  crate.parts = {std::make_shared<Part>(Part{1, "Cap", true, 0.5f}),
                 std::make_shared<Part>(Part{-2, "关卡", false, 3.25f})};
  crate.counts = {3, 0, -7};
  crate.spare = Part{9, "", false, 1e30f};
  return crate;
}

TEST(JsonWrite, RecordsAreCompactInDeclarationOrder) {
  EXPECT_EQ(ToJson(Part{12, "Red Cap", true, 1.5f}), R"({"id":12,"name":"Red Cap","unlocked":true,"weight":1.5})");
  EXPECT_EQ(ToJson(Part{}), R"({"id":0,"name":"","unlocked":false,"weight":0})");
  EXPECT_EQ(ToJson(SampleCrate()),
            R"({"label":"Box \"A\"","parts":[{"id":1,"name":"Cap","unlocked":true,"weight":0.5},)"
            R"({"id":-2,"name":"关卡","unlocked":false,"weight":3.25}],"counts":[3,0,-7],)"
            R"("spare":{"id":9,"name":"","unlocked":false,"weight":1e+30}})");
  EXPECT_EQ(ToJson(Crate{}), R"({"label":"","parts":[],"counts":[],"spare":{"id":0,"name":"","unlocked":false,"weight":0}})");
}

TEST(JsonWrite, RoundTripKeepsNestedListsAndSharedRecords) {
  const Crate original = SampleCrate();
  Crate copy;
  std::string error;
  ASSERT_TRUE(FromJson(ToJson(original), copy, error)) << error;
  EXPECT_TRUE(copy == original);
}

TEST(JsonWrite, EmptyPointerIsWrittenAsNullAndRefusedOnRead) {
  Crate crate;
  crate.parts = {nullptr};
  const std::string json = ToJson(crate);
  EXPECT_NE(json.find(R"("parts":[null])"), std::string::npos) << json;
  std::string error;
  EXPECT_FALSE(FromJson(json, crate, error));
  // The error gives the path from the outside in: member, then element index, then the cause.
  EXPECT_EQ(error, R"(member "parts": element 0: expected an object, found null)");
}

struct StringCase {
  std::string value;
  std::string json;
};

TEST(JsonWrite, StringsAreEscapedAndKeepTheirUtf8) {
  // The nul case passes its length, 6, because a string built from the bare literal would stop at
  // the zero byte and hold only "nul".
  const StringCase cases[] = {
      {"say \"hi\"", R"("say \"hi\"")"},
      {"back\\slash/", R"("back\\slash/")"},
      {"line\nfeed\ttab\rret\bbs\fff", R"("line\nfeed\ttab\rret\bbs\fff")"},
      {std::string("nul\0x\x1f", 6), R"("nul\u0000x\u001f")"},
      {"del\x7f", "\"del\x7f\""},
      {"关卡 é 😀", "\"关卡 é 😀\""},
  };
  for (const StringCase& c : cases) {
    EXPECT_EQ(ToJson(c.value), c.json);
    std::string back;
    std::string error;
    // Reads the expected text, not ToJson's output, so reading is tested even where writing fails.
    EXPECT_TRUE(FromJson(c.json, back, error)) << error;
    EXPECT_EQ(back, c.value);
  }
}

TEST(JsonWrite, BytesThatAreNotUtf8BecomeReplacementCharacters) {
  const std::string kReplacement = "\xEF\xBF\xBD";
  // One replacement stands for each refused byte, not for each broken sequence: the three-byte
  // surrogate gives three. The first literal is split because "\xffb" would be read as a single
  // escape.
  const StringCase cases[] = {
      {"a\xff" "b", "\"a" + kReplacement + "b\""},                                   // never a UTF-8 byte
      {"\x85", "\"" + kReplacement + "\""},                                         // stray continuation
      {"\xe5\x85", "\"" + kReplacement + kReplacement + "\""},                      // cut short
      {"\xc0\xaf", "\"" + kReplacement + kReplacement + "\""},                      // overlong '/'
      {"\xed\xa0\x80", "\"" + kReplacement + kReplacement + kReplacement + "\""},  // surrogate
  };
  for (const StringCase& c : cases) {
    const std::string json = ToJson(c.value);
    EXPECT_EQ(json, c.json);
    std::string back;
    std::string error;
    EXPECT_TRUE(FromJson(json, back, error)) << "written text must always parse: " << error;
  }
}

TEST(JsonWrite, FloatsReadBackBitForBit) {
  const float values[] = {0.1f, 1.0f / 3.0f, -0.0f, 16777216.0f, 3.4028235e38f, 1.17549435e-38f,
                          std::numeric_limits<float>::denorm_min(), -2.5e-7f};
  for (float value : values) {
    float back = 0.0f;
    std::string error;
    const std::string json = ToJson(value);
    ASSERT_TRUE(FromJson(json, back, error)) << json << ": " << error;
    // Bits are compared because == holds between -0.0f and 0.0f, so a lost sign would pass.
    EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(value)) << json;
  }
}

TEST(JsonWrite, NonFiniteFloatsAreWrittenAsNull) {
  EXPECT_EQ(ToJson(std::numeric_limits<float>::quiet_NaN()), "null");
  EXPECT_EQ(ToJson(-std::numeric_limits<float>::infinity()), "null");
}

TEST(JsonWrite, IntegersAtTheLimits) {
  // The minimum has no positive counterpart in int, so a writer that negated it before printing
  // the digits would overflow.
  EXPECT_EQ(ToJson(std::vector<int>{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}),
            "[-2147483648,2147483647]");
}

}  // namespace
}  // namespace ch::test
