#include <algorithm>
#include <cassert>
#include <cmath>
#include <exception>
#include <limits>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/json.h"
#include "platform/utf8.h"

namespace ch {

using Json = nlohmann::ordered_json;

struct JsonDocument::Impl {
  Json root;
  class Builder;
};

namespace {

// No value reads as an empty one of no kind, so asking anything of an absent member is safe.
const Json& NodeOf(const JsonValue& v) {
  static const Json kDiscarded(Json::value_t::discarded);
  return v ? *static_cast<const Json*>(v.node()) : kDiscarded;
}

// The message of a parser exception without its "[json.exception...] parse error at ...: " lead,
// which the caller replaces by its own line and column.
std::string ParserDetail(const std::string& what) {
  std::string_view detail = what;
  if (std::size_t close = detail.find("] "); close != std::string_view::npos) {
    detail.remove_prefix(close + 2);
  }
  if (detail.starts_with("parse error")) {
    if (std::size_t colon = detail.find(": "); colon != std::string_view::npos) {
      detail.remove_prefix(colon + 2);
    }
  }
  return std::string(detail);
}

// Where the parser stopped: `position` counts the characters read, the last being the one
// that did not fit.
std::string LineAndColumn(const std::string& text, std::size_t position) {
  const std::size_t offending = std::min(position > 0 ? position - 1 : 0, text.size());
  std::size_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < offending; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  const std::size_t column = offending - lineStart + 1;
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The start of a long string for a message, cut before a character, not inside one.
std::string Shortened(const std::string& text) {
  constexpr std::size_t kShown = 24;
  if (text.size() <= kShown) return text;
  std::size_t end = 0;
  for (std::size_t next = 0; next <= kShown; NextCodepoint(text, next)) end = next;
  return text.substr(0, end) + "...";
}

}  // namespace

// Builds the document from the parser's events, refusing text nested deeper than the limit
// before the recursion of later readers could meet it.
class JsonDocument::Impl::Builder {
 public:
  Builder(const std::string& text, Json& root) : text_(text), root_(root) {}

  bool null() { return Place(nullptr); }
  bool boolean(bool v) { return Place(v); }
  bool number_integer(Json::number_integer_t v) { return Place(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return Place(v); }
  bool number_float(Json::number_float_t v, const std::string&) { return Place(v); }
  bool string(std::string& v) { return Place(std::move(v)); }
  bool binary(Json::binary_t&) { return false; }  // JSON text has no binary values
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool key(std::string& name) {
    key_ = std::move(name);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
    error_ = "malformed JSON at " + LineAndColumn(text_, position) + ": " + ParserDetail(e.what());
    return false;
  }

  const std::string& error() const { return error_; }

 private:
  // The slot the next value fills: the root, or a new element or member of the open container.
  // Containers on the open path are never moved: only the innermost one grows.
  Json& Slot() {
    if (open_.empty()) return root_;
    Json& parent = *open_.back();
    if (parent.is_array()) return parent.emplace_back();
    return parent[key_];
  }
  bool Place(Json value) {
    Slot() = std::move(value);
    return true;
  }
  bool Open(Json container) {
    if (open_.size() == kJsonMaxDepth) {
      error_ = "malformed JSON: nested deeper than " + std::to_string(kJsonMaxDepth) + " levels";
      return false;
    }
    Json& slot = Slot();
    slot = std::move(container);
    open_.push_back(&slot);
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  const std::string& text_;
  Json& root_;
  std::vector<Json*> open_;
  std::string key_;
  std::string error_;
};

JsonDocument::JsonDocument() : impl_(std::make_unique<Impl>()) {}
JsonDocument::~JsonDocument() = default;
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;

bool JsonDocument::Parse(const std::string& text, JsonDocument& out, std::string& error, JsonComments comments) {
  out = JsonDocument();
  Impl::Builder builder(text, out.impl_->root);
  bool parsed = false;
  error.clear();
  try {
    parsed = Json::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, true,
                             comments == JsonComments::Allowed);
    if (!parsed) error = builder.error();
  } catch (const std::exception& e) {  // the parser reports through parse_error; this is a safety net
    error = "malformed JSON: " + ParserDetail(e.what());
  }
  if (!parsed) out = JsonDocument();
  return parsed;
}

JsonValue JsonDocument::root() const { return JsonValue(&impl_->root); }

bool JsonValue::isNull() const { return NodeOf(*this).is_null(); }
bool JsonValue::isObject() const { return NodeOf(*this).is_object(); }
bool JsonValue::isArray() const { return NodeOf(*this).is_array(); }
bool JsonValue::isString() const { return NodeOf(*this).is_string(); }

JsonValue JsonValue::Member(std::string_view name) const {
  const Json& j = NodeOf(*this);
  if (!j.is_object()) return JsonValue();
  auto it = j.find(std::string(name));
  return it == j.end() ? JsonValue() : JsonValue(&*it);
}

std::size_t JsonValue::size() const {
  const Json& j = NodeOf(*this);
  return j.is_array() || j.is_object() ? j.size() : 0;
}

JsonValue JsonValue::At(std::size_t index) const {
  assert(index < size() && "JsonValue::At past the end; check size() first");
  return JsonValue(&*std::next(NodeOf(*this).begin(), static_cast<std::ptrdiff_t>(index)));
}

const std::string& JsonValue::NameAt(std::size_t index) const {
  const Json& j = NodeOf(*this);
  assert(j.is_object() && index < j.size() && "JsonValue::NameAt of a non-object or past the end");
  return std::next(j.begin(), static_cast<std::ptrdiff_t>(index)).key();
}

bool JsonValue::Get(int& out) const {
  const Json& j = NodeOf(*this);
  if (j.is_number_unsigned()) {
    const auto v = j.get<Json::number_unsigned_t>();
    if (v > static_cast<Json::number_unsigned_t>(std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(v);
    return true;
  }
  if (!j.is_number_integer()) return false;
  const auto v = j.get<Json::number_integer_t>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(v);
  return true;
}

bool JsonValue::Get(bool& out) const {
  const Json& j = NodeOf(*this);
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}

bool JsonValue::Get(float& out) const {
  const Json& j = NodeOf(*this);
  if (!j.is_number()) return false;
  const double v = j.get<double>();
  // Halfway between the largest float and the next power of two: from there on a float is infinite.
  constexpr double kFloatOverflow = 0x1.ffffffp127;
  if (!(std::fabs(v) < kFloatOverflow)) return false;
  const float f = static_cast<float>(v);
  if (v != 0.0 && f == 0.0f) return false;  // so small it would read as zero
  out = f;
  return true;
}

bool JsonValue::Get(std::string& out) const {
  const Json& j = NodeOf(*this);
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}

std::string JsonValue::Describe() const {
  const Json& j = NodeOf(*this);
  if (j.is_string()) return "a string \"" + Shortened(j.get<std::string>()) + "\"";
  if (j.is_array()) return "an array";
  if (j.is_object()) return "an object";
  if (j.is_discarded()) return "nothing";
  return j.dump();
}

}  // namespace ch
