/*
 * Reads JSON text into the test records through FromJson and checks the values or the error
 * message. Reading is strict about kinds and lenient about layout, member order and unknown names.
 * A failed read returns false, describes the problem in the error string and must leave the record
 * as it was, so the failure tests fill the record first and compare it afterwards. Parse errors
 * carry a line and column, while errors of kind carry the path of members and elements.
 */
#include <gmock/gmock.h>

#include "Records.h"
#include "platform/json.h"

namespace ch::test {
namespace {

using ::testing::HasSubstr;

TEST(JsonRead, MembersMatchByNameInAnyOrderAndLayout) {
  const std::string text = "{\n  \"weight\" : 2.5,\n  \"unlocked\": true,\n\t\"name\": \"Hat\", \"id\": 4\n}";
  Part part;
  std::string error;
  ASSERT_TRUE(FromJson(text, part, error)) << error;
  EXPECT_EQ(part, (Part{4, "Hat", true, 2.5f}));
}

TEST(JsonRead, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  const std::string text = R"({"extra":{"deep":[1,{"x":null}]},"name":"Pet","more":"x","id":3,"id2":[]})";
  Part part;
  // Set to a value of its own so the test shows that a missing member keeps what the record held
  // before. The unknown "id2" must not be mistaken for "id" either.
  part.weight = 7.0f;
  std::string error;
  ASSERT_TRUE(FromJson(text, part, error)) << error;
  EXPECT_EQ(part, (Part{3, "Pet", false, 7.0f}));
}

TEST(JsonRead, ListsAreReplacedNotAppended) {
  Crate crate;
  crate.counts = {1, 2, 3};
  std::string error;
  ASSERT_TRUE(FromJson(R"({"counts":[9]})", crate, error)) << error;
  EXPECT_EQ(crate.counts, std::vector<int>{9});
}

// The message is a part that the error must contain, not the whole text.
struct BadCase {
  std::string text;
  std::string message;
};

TEST(JsonRead, WrongKindsNameTheMemberAndLeaveTheRecordAlone) {
  // An integer must be written as one: 1.0 and 1e2 are refused although their values are whole.
  // The two long numbers lie one step outside the 32-bit range, and 1e39 is above the largest
  // float, about 3.4e38. Elements count from 0, so the 2.5 in [1,2.5] is element 1.
  const BadCase cases[] = {
      {R"({"spare":{"id":1.5}})", R"(member "spare": member "id": expected a 32-bit integer, found 1.5)"},
      {R"({"spare":{"id":1.0}})", "expected a 32-bit integer, found 1.0"},
      {R"({"spare":{"id":1e2}})", "expected a 32-bit integer, found 1e2"},
      {R"({"spare":{"id":"12"}})", R"(expected a 32-bit integer, found a string "12")"},
      {R"({"spare":{"id":2147483648}})", "expected a 32-bit integer, found 2147483648"},
      {R"({"spare":{"id":-2147483649}})", "expected a 32-bit integer, found -2147483649"},
      {R"({"spare":{"id":true}})", "expected a 32-bit integer, found true"},
      {R"({"spare":{"unlocked":1}})", R"(member "unlocked": expected true or false, found 1)"},
      {R"({"spare":{"unlocked":"true"}})", "expected true or false, found a string"},
      {R"({"spare":{"name":5}})", R"(member "name": expected a string, found 5)"},
      {R"({"spare":{"name":null}})", "expected a string, found null"},
      {R"({"spare":{"weight":"x"}})", R"(member "weight": expected a float, found a string "x")"},
      {R"({"spare":{"weight":1e39}})", "expected a float, found 1e39"},
      {R"({"spare":null})", R"(member "spare": expected an object, found null)"},
      {R"({"spare":[]})", "expected an object, found an array"},
      {R"({"parts":{}})", R"(member "parts": expected an array, found an object)"},
      {R"({"parts":[{"id":1},{"id":"x"}]})", R"(member "parts": element 1: member "id": expected a 32-bit)"},
      {R"({"counts":[1,2.5]})", R"(member "counts": element 1: expected a 32-bit integer, found 2.5)"},
      {R"([])", "expected an object, found an array"},
      {R"("crate")", R"(expected an object, found a string "crate")"},
  };
  for (const BadCase& c : cases) {
    Crate crate;
    crate.label = "kept";
    crate.counts = {4};
    std::string error;
    EXPECT_FALSE(FromJson(c.text, crate, error)) << c.text;
    EXPECT_THAT(error, HasSubstr(c.message)) << c.text;
    EXPECT_EQ(crate.label, "kept") << c.text;
    // Holds even for [1,2.5], where the first element was readable, so no part of a failed read
    // may reach the record.
    EXPECT_EQ(crate.counts, std::vector<int>{4}) << c.text;
  }
}

TEST(JsonRead, LongStringsAreShortenedInMessages) {
  Part part;
  std::string error;
  EXPECT_FALSE(FromJson(R"({"id":"关关关关关关关关关关关关关关"})", part, error));
  // Eight characters remain before the dots. Each takes three bytes in UTF-8, so the cut must fall
  // between characters for the message to stay valid text.
  EXPECT_THAT(error, HasSubstr(R"(found a string "关关关关关关关关...")"));
}

TEST(JsonRead, MalformedTextIsAnErrorWithItsPosition) {
  // Columns count from 1, and an early end is reported just past the text: {"id":1 has seven
  // characters, so the error is at column 8. In the tru case the bad literal is noticed at the
  // line break, column 12. Unlike 1e39, 1e999 is already refused while parsing. The last text must
  // stop at the depth limit instead of exhausting the stack.
  const BadCase cases[] = {
      {"", "malformed JSON at line 1, column 1: syntax error while parsing value - unexpected end of input"},
      {"   ", "at line 1, column 4"},
      {R"({"id":1)", "at line 1, column 8: syntax error while parsing object - unexpected end of input"},
      {R"({"id":1,})", "at line 1, column 9: syntax error while parsing object key"},
      {R"({"id" 1})", "at line 1, column 7"},
      {"{\n  \"id\": tru\n}", "at line 2, column 12: syntax error while parsing value - invalid literal"},
      {"{}\n{}", "at line 2, column 1"},
      {R"({"id":01})", "at line 1, column 8"},
      {R"({"id":NaN})", "at line 1, column 7"},
      {R"({"id":-})", "invalid number"},
      {R"({"id":1e999})", "number overflow parsing '1e999'"},
      {R"({'id':1})", "at line 1, column 2"},
      {R"({"name":"open})", "missing closing quote"},
      {"{\"name\":\"\xff\"}", "at line 1, column 10: syntax error while parsing value - invalid string: ill-formed UTF-8"},
      {"{\"name\":\"tab\there\"}", "control character U+0009 (HT) must be escaped"},
      {R"({"name":"\ud800"})", "surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF"},
      {R"({"name":"\x41"})", "invalid string: forbidden character after backslash"},
      {R"({"id":1} // note)", "at line 1, column 10"},
      {std::string(100000, '['), "nested deeper than 256 levels"},
  };
  for (const BadCase& c : cases) {
    Part part{1, "kept", true, 2.0f};
    std::string error;
    // Cut to 40 bytes because one of the texts is 100000 long.
    EXPECT_FALSE(FromJson(c.text, part, error)) << c.text.substr(0, 40);
    EXPECT_THAT(error, HasSubstr(c.message)) << c.text.substr(0, 40);
    EXPECT_EQ(part, (Part{1, "kept", true, 2.0f}));
  }
}

TEST(JsonRead, DeepButAllowedNestingParses) {
  // Exactly 256 nested arrays, the deepest text still accepted; one more would pass the limit.
  const std::string text = std::string(256, '[') + std::string(256, ']');
  JsonValue value;
  std::string error;
  EXPECT_TRUE(JsonValue::Parse(text, value, error)) << error;
}

TEST(JsonRead, RepeatedMemberNamesKeepTheLastValue) {
  Part part;
  std::string error;
  ASSERT_TRUE(FromJson(R"({"id":1,"id":2})", part, error)) << error;
  EXPECT_EQ(part.id, 2);
}

}  // namespace
}  // namespace ch::test
