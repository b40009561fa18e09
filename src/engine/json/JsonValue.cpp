#include "platform/json.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <exception>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ch {

struct JsonValue::Impl {
  enum class Kind { Null, Bool, Integer, Float, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  std::string text;  // a string's value, or a number's token as written
  std::vector<JsonValue> items;
  std::vector<std::string> names;  // an object's member names, parallel to items
  class Builder;
};

namespace {

// Deeper text is refused rather than risking the stack in the recursive readers and destructors.
constexpr std::size_t kMaxDepth = 256;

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
  std::size_t end = kShown;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end) + "...";
}

template <class Number>
bool ParseWhole(const std::string& token, Number& out) {
  Number value{};
  const char* end = token.data() + token.size();
  auto [ptr, ec] = std::from_chars(token.data(), end, value);
  if (ec != std::errc() || ptr != end) return false;
  out = value;
  return true;
}

}  // namespace

// Builds the value tree from the parser's events.
class JsonValue::Impl::Builder {
 public:
  using json = nlohmann::json;
  Builder(const std::string& text, JsonValue& root) : text_(text), root_(root) {}

  bool null() { return Scalar(Kind::Null, {}); }
  bool boolean(bool v) {
    Slot().boolean = v;
    return Scalar(Kind::Bool, {});
  }
  bool number_integer(json::number_integer_t v) { return Scalar(Kind::Integer, std::to_string(v)); }
  bool number_unsigned(json::number_unsigned_t v) { return Scalar(Kind::Integer, std::to_string(v)); }
  bool number_float(json::number_float_t, const std::string& token) { return Scalar(Kind::Float, token); }
  bool string(std::string& v) { return Scalar(Kind::String, std::move(v)); }
  bool binary(json::binary_t&) { return false; }  // JSON text has no binary values
  bool start_object(std::size_t) { return Open(Kind::Object); }
  bool key(std::string& name) {
    key_ = std::move(name);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(Kind::Array); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
    error_ = "malformed JSON at " + LineAndColumn(text_, position) + ": " + ParserDetail(e.what());
    return false;
  }

  const std::string& error() const { return error_; }

 private:
  // The value the next event fills: the root, or a new element or member of the open container.
  Impl& Slot() {
    if (pendingSlot_) return *pendingSlot_;
    if (open_.empty()) {
      pendingSlot_ = root_.impl_.get();
    } else {
      Impl& parent = *open_.back();
      if (parent.kind == Kind::Object) parent.names.push_back(std::move(key_));
      pendingSlot_ = parent.items.emplace_back().impl_.get();
    }
    return *pendingSlot_;
  }
  bool Scalar(Kind kind, std::string text) {
    Impl& slot = Slot();
    slot.kind = kind;
    slot.text = std::move(text);
    pendingSlot_ = nullptr;
    return true;
  }
  bool Open(Kind kind) {
    if (open_.size() == kMaxDepth) {
      error_ = "malformed JSON: nested deeper than " + std::to_string(kMaxDepth) + " levels";
      return false;
    }
    Impl& slot = Slot();
    slot.kind = kind;
    pendingSlot_ = nullptr;
    open_.push_back(&slot);
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  const std::string& text_;
  JsonValue& root_;
  // Impl objects stay put when the vectors holding their JsonValue grow, so these stay valid.
  std::vector<Impl*> open_;
  Impl* pendingSlot_ = nullptr;
  std::string key_;
  std::string error_;
};

JsonValue::JsonValue() : impl_(std::make_unique<Impl>()) {}
JsonValue::~JsonValue() = default;
JsonValue::JsonValue(JsonValue&&) noexcept = default;
JsonValue& JsonValue::operator=(JsonValue&&) noexcept = default;

bool JsonValue::Parse(const std::string& text, JsonValue& out, std::string& error) {
  out = JsonValue();
  Impl::Builder builder(text, out);
  bool parsed = false;
  try {
    parsed = nlohmann::json::sax_parse(text, &builder);
  } catch (const std::exception& e) {
    error = std::string("malformed JSON: ") + e.what();
    out = JsonValue();
    return false;
  }
  if (!parsed) {
    error = builder.error();
    out = JsonValue();
  }
  return parsed;
}

bool JsonValue::isNull() const { return impl_->kind == Impl::Kind::Null; }
bool JsonValue::isObject() const { return impl_->kind == Impl::Kind::Object; }
bool JsonValue::isArray() const { return impl_->kind == Impl::Kind::Array; }

const JsonValue* JsonValue::Member(const std::string& name) const {
  if (!isObject()) return nullptr;
  for (std::size_t i = impl_->names.size(); i-- > 0;) {
    if (impl_->names[i] == name) return &impl_->items[i];
  }
  return nullptr;
}

std::size_t JsonValue::size() const { return impl_->items.size(); }

const JsonValue& JsonValue::At(std::size_t index) const {
  assert(index < impl_->items.size() && "JsonValue::At past the end; check size() first");
  return impl_->items[index];
}

const std::string& JsonValue::NameAt(std::size_t index) const {
  assert(index < impl_->names.size() && "JsonValue::NameAt past the end or not an object");
  return impl_->names[index];
}

bool JsonValue::Get(int& out) const {
  return impl_->kind == Impl::Kind::Integer && ParseWhole(impl_->text, out);
}

bool JsonValue::Get(bool& out) const {
  if (impl_->kind != Impl::Kind::Bool) return false;
  out = impl_->boolean;
  return true;
}

bool JsonValue::Get(float& out) const {
  const bool number = impl_->kind == Impl::Kind::Integer || impl_->kind == Impl::Kind::Float;
  return number && ParseWhole(impl_->text, out);
}

bool JsonValue::Get(std::string& out) const {
  if (impl_->kind != Impl::Kind::String) return false;
  out = impl_->text;
  return true;
}

std::string JsonValue::Describe() const {
  switch (impl_->kind) {
    case Impl::Kind::Null:
      return "null";
    case Impl::Kind::Bool:
      return impl_->boolean ? "true" : "false";
    case Impl::Kind::Integer:
    case Impl::Kind::Float:
      return impl_->text;
    case Impl::Kind::String:
      return "a string \"" + Shortened(impl_->text) + "\"";
    case Impl::Kind::Array:
      return "an array";
    case Impl::Kind::Object:
      return "an object";
  }
  return "a value";
}

}  // namespace ch
