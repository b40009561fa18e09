#include "engine/json/JsonFieldReader.h"

#include <algorithm>

#include "engine/json/NameSuggestion.h"
#include "engine/scene/ContentName.h"
#include "engine/scene/DataError.h"
#include "platform/scene/Runtime.h"

namespace ch {

JsonFieldReader::JsonFieldReader(const PendingFields& pending, const std::vector<GameObject*>& sceneRoots,
                                 const std::string& buildFile)
    : pending_(pending), sceneRoots_(sceneRoots), buildFile_(buildFile) {}

FieldReader::Node JsonFieldReader::Lookup(std::string_view field, bool required) {
  if (!records_.empty()) {
    Record& record = records_.back();
    field_ = record.path + "." + std::string(field);
    record.asked.emplace_back(field);
    if (JsonValue member = J(record.node).Member(field)) return member.node();
    if (required) Fail(nullptr, "is missing");
    return nullptr;
  }
  field_ = std::string(field);
  asked_.emplace_back(field);
  for (const FieldLayer& layer : pending_.layers) {
    if (JsonValue member = layer.fields.Member(field)) {
      layer_ = &layer;
      return member.node();
    }
  }
  if (required) Fail(nullptr, "is missing");
  return nullptr;
}

void JsonFieldReader::Fail(Node, const std::string& problem) {
  bool setElsewhere = layer_ && pending_.where.rfind(layer_->file, 0) != 0;
  throw DataError(pending_.where + " component " + pending_.component->typeName() + " field '" + field_ + "' " +
                  problem + (setElsewhere ? " (set in " + layer_->file + ")" : ""));
}

void JsonFieldReader::Read(Node node, bool& value) {
  if (!J(node).Get(value)) Fail(node, "must be true or false, not " + J(node).Describe());
}

void JsonFieldReader::Read(Node node, int& value) {
  if (!J(node).Get(value)) Fail(node, "must be a whole number that fits 32 bits, not " + J(node).Describe());
}

void JsonFieldReader::Read(Node node, float& value) {
  if (!J(node).Get(value)) Fail(node, "must be a number within the range of a float, not " + J(node).Describe());
}

void JsonFieldReader::Read(Node node, std::string& value) {
  if (!J(node).Get(value)) Fail(node, "must be a string, not " + J(node).Describe());
}

std::vector<float> JsonFieldReader::Numbers(Node node, std::size_t minCount, std::size_t maxCount, const char* shape) {
  const JsonValue j = J(node);
  if (!j.isArray() || j.size() < minCount || j.size() > maxCount) Fail(node, std::string("must be ") + shape);
  std::vector<float> out(j.size());
  for (std::size_t i = 0; i < j.size(); ++i)
    if (!j.At(i).Get(out[i])) Fail(node, std::string("must be ") + shape + " of numbers, not holding " + j.At(i).Describe());
  return out;
}

void JsonFieldReader::Read(Node node, Vec2& value) {
  auto n = Numbers(node, 2, 2, "[x, y]");
  value = Vec2(n[0], n[1]);
}

void JsonFieldReader::Read(Node node, Vec3& value) {
  auto n = Numbers(node, 3, 3, "[x, y, z]");
  value = Vec3(n[0], n[1], n[2]);
}

void JsonFieldReader::Read(Node node, Color& value) {
  auto n = Numbers(node, 3, 4, "[r, g, b] or [r, g, b, a]");
  value = Color{n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
}

std::size_t JsonFieldReader::ArraySize(Node node) {
  if (!J(node).isArray()) Fail(node, "must be an array, not " + J(node).Describe());
  return J(node).size();
}

FieldReader::Node JsonFieldReader::ArrayAt(Node node, std::size_t index) {
  lastElement_ = J(node).At(index).node();
  lastIndex_ = index;
  return lastElement_;
}

void JsonFieldReader::EnterRecord(Node node) {
  std::string outer = field_;
  if (node == lastElement_) field_ += "[" + std::to_string(lastIndex_) + "]";
  if (!J(node).isObject()) Fail(node, "must be an object of members, not " + J(node).Describe());
  records_.push_back({node, field_, std::move(outer), {}});
}

void JsonFieldReader::LeaveRecord() {
  Record record = std::move(records_.back());
  field_ = record.path;
  RefuseUnknown(J(record.node), record.asked, record.path + ".");
  field_ = record.outerField;
  records_.pop_back();
}

void JsonFieldReader::RefuseUnread() {
  for (const FieldLayer& layer : pending_.layers) {
    layer_ = &layer;
    RefuseUnknown(layer.fields, asked_, "");
  }
}

void JsonFieldReader::RefuseUnknown(JsonValue members, const std::vector<std::string>& asked, const std::string& prefix) {
  for (std::size_t i = 0; i < members.size(); ++i) {
    const std::string& name = members.NameAt(i);
    if (std::find(asked.begin(), asked.end(), name) != asked.end()) continue;
    field_ = prefix + name;
    Fail(nullptr, "is not a field of " + pending_.component->typeName() +
                      DidYouMean(name, std::vector<std::string_view>(asked.begin(), asked.end())));
  }
}

GameObject* JsonFieldReader::ReadObject(Node node) {
  if (J(node).isNull()) return nullptr;
  std::string path;
  if (!J(node).Get(path)) Fail(node, "must be an object path or null, not " + J(node).Describe());
  GameObject* found = ResolvePath(path);
  if (!found) Fail(node, "names '" + path + "', which is not in the scene");
  return found;
}

void JsonFieldReader::ReadAssetName(Node node, std::string& name) {
  Read(node, name);
  if (!name.empty() && !IsContentName(name)) Fail(node, "names '" + name + "', which is not a name inside the content folder");
}

void JsonFieldReader::RequireComponent(std::string_view typeName, bool (*isNeeded)(const Component*)) {
  for (const Component* c : Runtime::Get().FindAll<Component>())
    if (isNeeded(c)) return;
  throw DataError(buildFile_ + ": no " + std::string(typeName) + " component, which " + pending_.component->typeName() +
                  " needs (" + pending_.where + ")");
}

GameObject* JsonFieldReader::ResolvePath(const std::string& path) const {
  GameObject* root = layer_ ? layer_->fileRoot : nullptr;
  std::string rest = path;
  if (!rest.empty() && rest[0] == '/') {
    root = nullptr;
    rest.erase(0, 1);
  }
  if (root) return rest.empty() ? root : (root->transform().Find(rest) ? &root->transform().Find(rest)->gameObject() : nullptr);
  std::size_t slash = rest.find('/');
  std::string head = rest.substr(0, slash);
  for (GameObject* top : sceneRoots_) {
    if (top->destroyed() || top->name != head) continue;
    if (slash == std::string::npos) return top;
    if (Transform* t = top->transform().Find(rest.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

void ReadAllFields(const std::vector<PendingFields>& pending, const std::vector<GameObject*>& sceneRoots,
                   const std::string& buildFile) {
  for (const PendingFields& p : pending) {
    JsonFieldReader reader(p, sceneRoots, buildFile);
    p.component->ReadFields(reader);
    reader.RefuseUnread();
  }
}

}  // namespace ch
