#pragma once
// Plain records to and from compact JSON. A record lists its fields once, in declaration order:
//   template <class V> void VisitFields(V& v) { v("id", id); v("name", name); ... }
// Fields may be int, bool, float, std::string, records, std::vector of any of these, and
// std::shared_ptr to any of these. Reading always fills a pointer with a new value, so a list
// read from text never has holes: null where a value belongs is an error. An empty pointer is
// written as null rather than crashing the writer.
// Writing emits every member in that order with no spaces; reading matches members by name in
// any order, leaves missing members at their defaults and ignores unknown ones. Malformed text
// or a member of the wrong kind fails with a message, never a crash, and leaves the record as
// it was.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace ch {

// A parsed JSON value (opaque; the parser stays out of game code).
class JsonValue {
 public:
  JsonValue();
  ~JsonValue();
  JsonValue(JsonValue&&) noexcept;
  JsonValue& operator=(JsonValue&&) noexcept;
  // Parses `text`; on failure returns false and sets `error` (with line and column).
  static bool Parse(const std::string& text, JsonValue& out, std::string& error);

  bool isNull() const;
  bool isObject() const;
  bool isArray() const;
  // The member's value, or nullptr when absent (or when this is not an object). When a name
  // repeats, the last one counts.
  const JsonValue* Member(const std::string& name) const;
  // Number of elements of an array or members of an object.
  std::size_t size() const;
  const JsonValue& At(std::size_t index) const;
  // The name of an object's member at `index` (members in file order).
  const std::string& NameAt(std::size_t index) const;
  // Each Get succeeds only for a value of exactly that kind: an integer token that fits an int;
  // any number that fits a float; true or false; a string.
  bool Get(int& out) const;
  bool Get(bool& out) const;
  bool Get(float& out) const;
  bool Get(std::string& out) const;
  // A short description for error messages: the number or literal itself, a string quoted and
  // shortened, or "an array" / "an object".
  std::string Describe() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Builds compact JSON text. Strings keep their UTF-8; a byte that is not valid UTF-8 is written
// as U+FFFD so the text always parses. A float is written in its shortest form that reads back
// to the same value; NaN and infinities have no JSON form and are written as null.
class JsonWriter {
 public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(const std::string& name);
  void Value(int v);
  void Value(bool v);
  void Value(float v);
  void Value(const std::string& v);
  void Null();
  const std::string& text() const { return out_; }

 private:
  void Separate();
  std::string out_;
  std::vector<bool> first_;
  bool afterKey_ = false;
};

namespace json_detail {
template <class T>
void Write(JsonWriter& w, const T& value);
template <class T>
bool Read(const JsonValue& v, T& value, std::string& error);

template <class T>
constexpr bool kIsScalar = std::is_same_v<T, int> || std::is_same_v<T, bool> ||
                           std::is_same_v<T, float> || std::is_same_v<T, std::string>;

template <class T>
constexpr const char* ScalarKind() {
  if constexpr (std::is_same_v<T, int>) return "a 32-bit integer";
  if constexpr (std::is_same_v<T, bool>) return "true or false";
  if constexpr (std::is_same_v<T, float>) return "a float";
  return "a string";
}

struct WriteVisitor {
  JsonWriter& w;
  template <class T>
  void operator()(const char* name, const T& value) {
    w.Key(name);
    Write(w, value);
  }
};
struct ReadVisitor {
  const JsonValue& v;
  std::string& error;
  bool ok = true;
  template <class T>
  void operator()(const char* name, T& value) {
    const JsonValue* m = v.Member(name);
    if (ok && m && !Read(*m, value, error)) {
      error = std::string("member \"") + name + "\": " + error;
      ok = false;
    }
  }
};

template <class T>
void Write(JsonWriter& w, const T& value) {
  if constexpr (kIsScalar<T>) {
    w.Value(value);
  } else if constexpr (requires { typename T::element_type; }) {
    if (value) {
      Write(w, *value);
    } else {
      w.Null();
    }
  } else if constexpr (requires { value.begin(); value.size(); }) {
    w.BeginArray();
    for (const auto& e : value) Write(w, e);
    w.EndArray();
  } else {
    w.BeginObject();
    WriteVisitor visitor{w};
    // VisitFields is one template for reading and writing; writing only reads the fields.
    const_cast<T&>(value).VisitFields(visitor);
    w.EndObject();
  }
}

template <class T>
bool Read(const JsonValue& v, T& value, std::string& error) {
  if constexpr (kIsScalar<T>) {
    if (!v.Get(value)) {
      error = std::string("expected ") + ScalarKind<T>() + ", found " + v.Describe();
      return false;
    }
    return true;
  } else if constexpr (requires { typename T::element_type; }) {
    auto element = std::make_shared<typename T::element_type>();
    if (!Read(v, *element, error)) return false;
    value = std::move(element);
    return true;
  } else if constexpr (requires { value.push_back(std::declval<typename T::value_type>()); }) {
    if (!v.isArray()) {
      error = "expected an array, found " + v.Describe();
      return false;
    }
    value.clear();
    for (std::size_t i = 0; i < v.size(); ++i) {
      typename T::value_type element{};
      if (!Read(v.At(i), element, error)) {
        error = "element " + std::to_string(i) + ": " + error;
        return false;
      }
      value.push_back(std::move(element));
    }
    return true;
  } else {
    if (!v.isObject()) {
      error = "expected an object, found " + v.Describe();
      return false;
    }
    ReadVisitor visitor{v, error};
    value.VisitFields(visitor);
    return visitor.ok;
  }
}
}  // namespace json_detail

template <class T>
std::string ToJson(const T& record) {
  JsonWriter w;
  json_detail::Write(w, record);
  return w.text();
}

// Fills `record` from `text`; on failure returns false with a message in `error` and leaves
// `record` unchanged.
template <class T>
bool FromJson(const std::string& text, T& record, std::string& error) {
  JsonValue root;
  if (!JsonValue::Parse(text, root, error)) return false;
  T result = record;
  if (!json_detail::Read(root, result, error)) return false;
  record = std::move(result);
  return true;
}

}  // namespace ch
