#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/math.h"
#include "platform/scene/Asset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace ch {

class Component;
class ObjectTemplate;

// How a component reads its scene-set fields by name. The scene file gives values as JSON:
// numbers, booleans, strings, [x,y(,z)] vectors, [r,g,b(,a)] colours, object paths for references
// ("Crew/Body"; a leading "/" starts at the scene root), asset names for assets, and arrays of
// any of these, and records: JSON objects whose members a type with ReadFields(FieldReader&)
// reads by name, as a component reads its fields. A missing required field or a value of the
// wrong kind is a data error that names the scene, the object, the component and the field.
class FieldReader {
 public:
  virtual ~FieldReader() = default;

  template <class T>
  void operator()(std::string_view field, T& value) {
    if (const void* node = Lookup(field, true)) Decode(node, value);
  }
  // Whether the field was given.
  template <class T>
  bool Optional(std::string_view field, T& value) {
    const void* node = Lookup(field, false);
    if (node) Decode(node, value);
    return node != nullptr;
  }
  // Raises a data error about the field read last (a value of the right kind that is wrong);
  // like every data error of the reader, it does not return.
  void Reject(const std::string& problem) { Fail(nullptr, problem); }
  // Raises a data error unless a T, named `typeName` in the message, is in the scene (kept
  // objects included): a component this one cannot work without.
  template <class T>
  void Require(std::string_view typeName) {
    RequireComponent(typeName, [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
  }

 protected:
  using Node = const void*;
  virtual Node Lookup(std::string_view field, bool required) = 0;
  virtual void Read(Node node, bool& value) = 0;
  virtual void Read(Node node, int& value) = 0;
  virtual void Read(Node node, float& value) = 0;
  virtual void Read(Node node, std::string& value) = 0;
  virtual void Read(Node node, Vec2& value) = 0;
  virtual void Read(Node node, Vec3& value) = 0;
  virtual void Read(Node node, Color& value) = 0;
  virtual std::size_t ArraySize(Node node) = 0;
  virtual Node ArrayAt(Node node, std::size_t index) = 0;
  // The object a reference names; nullptr for JSON null.
  virtual GameObject* ReadObject(Node node) = 0;
  // An asset's name: a plain name or a path inside the content folder.
  virtual void ReadAssetName(Node node, std::string& name) = 0;
  virtual void RequireComponent(std::string_view typeName, bool (*isNeeded)(const Component*)) = 0;
  [[noreturn]] virtual void Fail(Node node, const std::string& problem) = 0;
  // Between these, Lookup finds the members of the record `node`; errors name them by path.
  virtual void EnterRecord(Node node) { Fail(node, "cannot hold a record here"); }
  virtual void LeaveRecord() {}

 private:
  template <class T>
  void Decode(Node node, T& value) {
    if constexpr (std::is_enum_v<T>) {
      int raw = 0;
      Read(node, raw);
      value = static_cast<T>(raw);
    } else {
      Read(node, value);
    }
  }
  template <class T>
    requires requires(T& record, FieldReader& reader) { record.ReadFields(reader); }
  void Decode(Node node, T& record) {
    EnterRecord(node);
    record.ReadFields(*this);
    LeaveRecord();
  }
  template <class T>
  void Decode(Node node, std::vector<T>& values) {
    values.clear();
    std::size_t n = ArraySize(node);
    values.resize(n);
    for (std::size_t i = 0; i < n; ++i) Decode(ArrayAt(node, i), values[i]);
  }
  template <class T>
  void Decode(Node node, Ref<T>& ref) {
    GameObject* object = ReadObject(node);
    if constexpr (std::is_same_v<T, GameObject>) {
      ref = object;
    } else {
      T* component = object ? object->GetComponent<T>() : nullptr;
      if (object && !component) Fail(node, "object '" + object->name + "' has no component of the needed type");
      ref = component;
    }
  }
  template <class T>
    requires std::is_base_of_v<Asset, T>
  void Decode(Node node, T*& asset) {
    std::string assetName;
    ReadAssetName(node, assetName);
    asset = AssetStore::Get().Find<T>(assetName);
  }
};

}  // namespace ch
