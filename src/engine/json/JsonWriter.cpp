#include <cassert>
#include <charconv>
#include <cmath>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/json.h"

namespace ch {

using Json = nlohmann::ordered_json;

struct JsonWriter::Impl {
  Json root;
  std::vector<Json*> open;  // the containers begun and not yet ended, innermost last
  std::string key;
  bool afterKey = false;

  // The slot the next value fills: the root, the next element of an array, or the member
  // named by the last key.
  Json& Slot() {
    if (open.empty()) return root;
    Json& parent = *open.back();
    if (parent.is_array()) return parent.emplace_back();
    assert(afterKey && "a value inside an object needs a Key first");
    afterKey = false;
    return parent[key];
  }
  void Begin(Json container) {
    Json& slot = Slot();
    slot = std::move(container);
    open.push_back(&slot);
  }
  void End(bool object) {
    assert(!open.empty() && open.back()->is_object() == object && !afterKey &&
           "End without the matching Begin, or after a bare key");
    open.pop_back();
  }
};

namespace {

// The float as the library holds numbers: digits that print exactly as the float's shortest
// decimal form, as an integer when that form is a plain whole number.
Json FloatNumber(float v) {
  if (!std::isfinite(v)) return nullptr;
  if (v == 0.0f && std::signbit(v)) return -0.0;  // written "-0.0": a bare "-0" reads as the integer 0
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  assert(ec == std::errc() && "a float always fits 32 characters");
  long long whole = 0;
  if (auto [wholeEnd, wholeEc] = std::from_chars(buffer, end, whole); wholeEc == std::errc() && wholeEnd == end) {
    return whole;
  }
  double shortest = 0.0;
  std::from_chars(buffer, end, shortest);
  return shortest;
}

}  // namespace

JsonWriter::JsonWriter() : impl_(std::make_unique<Impl>()) {}
JsonWriter::~JsonWriter() = default;

void JsonWriter::BeginObject() { impl_->Begin(Json::object()); }
void JsonWriter::EndObject() { impl_->End(true); }
void JsonWriter::BeginArray() { impl_->Begin(Json::array()); }
void JsonWriter::EndArray() { impl_->End(false); }

void JsonWriter::Key(const std::string& name) {
  assert(!impl_->open.empty() && impl_->open.back()->is_object() && "Key outside an object");
  impl_->key = name;
  impl_->afterKey = true;
}

void JsonWriter::Value(int v) { impl_->Slot() = v; }
void JsonWriter::Value(bool v) { impl_->Slot() = v; }
void JsonWriter::Value(float v) { impl_->Slot() = FloatNumber(v); }
void JsonWriter::Value(const std::string& v) { impl_->Slot() = v; }
void JsonWriter::Null() { impl_->Slot() = nullptr; }

std::string JsonWriter::text() const {
  return impl_->root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace ch
