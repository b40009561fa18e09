#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace ch {

// One source of field values: a component's "fields" in its own file, or an instance's "set"
// written in the file that places it. Paths in it start at `fileRoot` (nullptr: the scene's top).
struct FieldLayer {
  const nlohmann::json* fields;
  std::string file;
  GameObject* fileRoot;
};

// A component waiting for its fields, with the layers that set them (first layer wins).
struct PendingFields {
  Component* component;
  std::vector<FieldLayer> layers;
  std::string where;  // "file: object 'name'" of the component's own definition
};

// Reads a component's fields from its layers; problems throw DataError naming file, object,
// component and field.
class JsonFieldReader : public FieldReader {
 public:
  JsonFieldReader(const PendingFields& pending, const std::vector<GameObject*>& sceneRoots);

 protected:
  Node Lookup(std::string_view field, bool required) override;
  void Read(Node node, bool& value) override;
  void Read(Node node, int& value) override;
  void Read(Node node, float& value) override;
  void Read(Node node, std::string& value) override;
  void Read(Node node, Vec2& value) override;
  void Read(Node node, Vec3& value) override;
  void Read(Node node, Color& value) override;
  std::size_t ArraySize(Node node) override;
  Node ArrayAt(Node node, std::size_t index) override;
  GameObject* ReadObject(Node node) override;
  [[noreturn]] void Fail(Node node, const std::string& problem) override;
  void EnterRecord(Node node) override;
  void LeaveRecord() override;

 private:
  // A record being read: its members are looked up in `node`, named "field[i].member".
  struct Record {
    Node node;
    std::string path;
    std::string outerField;
  };
  static const nlohmann::json& J(Node node) { return *static_cast<const nlohmann::json*>(node); }
  std::vector<float> Numbers(Node node, std::size_t minCount, std::size_t maxCount, const char* shape);
  GameObject* ResolvePath(const std::string& path) const;

  const PendingFields& pending_;
  const std::vector<GameObject*>& sceneRoots_;
  const FieldLayer* layer_ = nullptr;  // the layer of the field being read
  std::string field_;
  std::vector<Record> records_;
  Node lastElement_ = nullptr;  // the array element handed out last, and its index
  std::size_t lastIndex_ = 0;
};

// Reads the fields of every pending component, in creation order.
void ReadAllFields(const std::vector<PendingFields>& pending, const std::vector<GameObject*>& sceneRoots);

}  // namespace ch
