/*
 * Builds JSON text by appending to one string, placing commas and escapes itself. Keys, values and
 * opening brackets first go through Separate, which works from two pieces of state: a stack with
 * one flag per open container, telling whether it is still empty, and a flag telling that a key
 * was just written. Callers keep Begin and End calls paired and, inside an object, call Key before
 * each value. Strings are checked as UTF-8 on the way out, so malformed input still gives
 * well-formed text.
 */
#include "platform/json.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <string_view>

namespace ch {

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence starting at `i`, or 0 when the bytes there are not
// one (stray continuation byte, overlong form, surrogate, beyond U+10FFFF, cut short).
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  // Bounds for the second byte alone; later bytes always span 0x80 to 0xBF. The lead narrows them:
  // after 0xE0 a second byte below 0xA0 would be an overlong form, and after 0xED one above 0x9F
  // would be a surrogate.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The size test comes first, so a sequence cut short by the end of the text is refused before
  // its missing bytes are read.
  if (i + length > s.size() || byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  }
  return length;
}

void AppendEscapedAscii(std::string& out, char c) {
  switch (c) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: break;
  }
  if (static_cast<unsigned char>(c) < 0x20) {
    constexpr char kHex[] = "0123456789abcdef";
    out += "\\u00";
    out += kHex[(c >> 4) & 0xF];
    out += kHex[c & 0xF];
  } else {
    out += c;
  }
}

void AppendQuoted(std::string& out, std::string_view s) {
  out += '"';
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t length = Utf8SequenceLength(s, i);
    if (length == 1) {
      AppendEscapedAscii(out, s[i]);
    } else if (length > 1) {
      out.append(s, i, length);
    } else {
      out += kReplacementCharacter;
    }
    // A bad byte is skipped alone and reading resumes at the next one, so the bytes E2 82 followed
    // by 'A' give two replacement characters and then A.
    i += length == 0 ? 1 : length;
  }
  out += '"';
}

// Without a format or precision, to_chars writes the shortest text that reads back as the same
// float, and it ignores the locale.
template <class Number>
void AppendNumber(std::string& out, Number v) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  assert(ec == std::errc() && "a number always fits 32 characters");
  out.append(buffer, end);
}

}  // namespace

void JsonWriter::Separate() {
  // The comma, if one was needed, went in before the key, so the value after it takes none.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (first_.empty()) return;
  // In an array, BeginArray pushes true, the first value turns it false without a comma, and the
  // second finds false and writes one: [1,2].
  if (!first_.back()) out_ += ',';
  first_.back() = false;
}

void JsonWriter::BeginObject() {
  // Must run before the push: the comma belongs to the enclosing container, whose flag is on top
  // of the stack only until then.
  Separate();
  out_ += '{';
  first_.push_back(true);
}

void JsonWriter::EndObject() {
  assert(!first_.empty() && !afterKey_ && "EndObject without an open object or after a bare key");
  first_.pop_back();
  out_ += '}';
}

void JsonWriter::BeginArray() {
  Separate();
  out_ += '[';
  first_.push_back(true);
}

void JsonWriter::EndArray() {
  assert(!first_.empty() && "EndArray without an open array");
  first_.pop_back();
  out_ += ']';
}

void JsonWriter::Key(const std::string& name) {
  Separate();
  AppendQuoted(out_, name);
  out_ += ':';
  afterKey_ = true;
}

void JsonWriter::Value(int v) {
  Separate();
  AppendNumber(out_, v);
}

void JsonWriter::Value(bool v) {
  Separate();
  out_ += v ? "true" : "false";
}

void JsonWriter::Value(float v) {
  // JSON has no NaN or infinity. Null calls Separate itself, so this branch leaves before the call
  // below; separating twice could add a second comma.
  if (!std::isfinite(v)) {
    Null();
    return;
  }
  Separate();
  if (v == 0.0f && std::signbit(v)) {
    out_ += "-0.0";  // a bare "-0" reads back as the integer 0 and would lose the sign
    return;
  }
  AppendNumber(out_, v);
}

void JsonWriter::Value(const std::string& v) {
  Separate();
  AppendQuoted(out_, v);
}

void JsonWriter::Null() {
  Separate();
  out_ += "null";
}

}  // namespace ch
