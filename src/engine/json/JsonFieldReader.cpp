/*
 * Turns JSON nodes into typed component fields. Lookup finds a field's node and notes its name and
 * layer; the Read overloads check the node's type before converting, and Fail uses those notes to
 * say where the problem lies. Entering a record redirects Lookup to that object's members until
 * the matching LeaveRecord. Nodes are plain pointers into the JSON, which must outlive the reader.
 */
#include "engine/json/JsonFieldReader.h"

#include "engine/scene/DataError.h"

namespace ch {

JsonFieldReader::JsonFieldReader(const PendingFields& pending, const std::vector<GameObject*>& sceneRoots)
    : pending_(pending), sceneRoots_(sceneRoots) {}

FieldReader::Node JsonFieldReader::Lookup(std::string_view field, bool required) {
  if (!records_.empty()) {
    // Inside a record only its own members are searched, not the layers. layer_ stays that of the
    // enclosing field, so object paths in the record still start at the right root.
    field_ = records_.back().path + "." + std::string(field);
    const auto& record = J(records_.back().node);
    auto it = record.find(std::string(field));
    if (it != record.end()) return &*it;
    if (required) Fail(nullptr, "is missing");
    return nullptr;
  }
  field_ = std::string(field);
  for (const FieldLayer& layer : pending_.layers) {
    auto it = layer.fields->find(field_);
    if (it != layer.fields->end()) {
      // Kept for ResolvePath and Fail. The first layer holding the name wins even if its value
      // there is null.
      layer_ = &layer;
      return &*it;
    }
  }
  if (required) Fail(nullptr, "is missing");
  return nullptr;
}

void JsonFieldReader::Fail(Node, const std::string& problem) {
  // A prefix test: `where` begins with the component's own file, so the suffix appears only if
  // another file set the value.
  bool setElsewhere = layer_ && pending_.where.rfind(layer_->file, 0) != 0;
  throw DataError(pending_.where + " component " + pending_.component->typeName() + " field '" + field_ + "' " +
                  problem + (setElsewhere ? " (set in " + layer_->file + ")" : ""));
}

void JsonFieldReader::Read(Node node, bool& value) {
  if (!J(node).is_boolean()) Fail(node, "must be true or false");
  value = J(node).get<bool>();
}

void JsonFieldReader::Read(Node node, int& value) {
  // Refuses 2.0 as well, which JSON parses as a float.
  if (!J(node).is_number_integer()) Fail(node, "must be a whole number");
  value = J(node).get<int>();
}

void JsonFieldReader::Read(Node node, float& value) {
  if (!J(node).is_number()) Fail(node, "must be a number");
  value = J(node).get<float>();
}

void JsonFieldReader::Read(Node node, std::string& value) {
  if (!J(node).is_string()) Fail(node, "must be a string");
  value = J(node).get<std::string>();
}

// Both bounds are inclusive; `shape` is the wording for the error message.
std::vector<float> JsonFieldReader::Numbers(Node node, std::size_t minCount, std::size_t maxCount, const char* shape) {
  const auto& j = J(node);
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) Fail(node, std::string("must be ") + shape);
  std::vector<float> out;
  for (const auto& e : j) {
    if (!e.is_number()) Fail(node, std::string("must be ") + shape);
    out.push_back(e.get<float>());
  }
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
  if (!J(node).is_array()) Fail(node, "must be an array");
  return J(node).size();
}

// The index must be below ArraySize(node). The element is remembered so that EnterRecord can put
// its index in the name.
FieldReader::Node JsonFieldReader::ArrayAt(Node node, std::size_t index) {
  lastElement_ = &J(node)[index];
  lastIndex_ = index;
  return lastElement_;
}

// For element 2 of "waves", field_ becomes "waves[2]" and its member "count" is reported as
// "waves[2].count". The name is extended before the type check so that the error points at the
// element, while the unextended name is saved for LeaveRecord.
void JsonFieldReader::EnterRecord(Node node) {
  std::string outer = field_;
  if (node == lastElement_) field_ += "[" + std::to_string(lastIndex_) + "]";
  if (!J(node).is_object()) Fail(node, "must be an object of members");
  records_.push_back({node, field_, std::move(outer)});
}

void JsonFieldReader::LeaveRecord() {
  // Without this the next element would be named after the last member read, as in
  // "waves[2].count[3]".
  field_ = records_.back().outerField;
  records_.pop_back();
}

GameObject* JsonFieldReader::ReadObject(Node node) {
  // Null is a valid way to name no object; a path that finds nothing is an error.
  if (J(node).is_null()) return nullptr;
  if (!J(node).is_string()) Fail(node, "must be an object path or null");
  std::string path = J(node).get<std::string>();
  GameObject* found = ResolvePath(path);
  if (!found) Fail(node, "names '" + path + "', which is not in the scene");
  return found;
}

// A path starts at the layer's fileRoot, and an empty one names that root itself. A leading '/'
// switches to the scene's top: "/Door/Handle" looks for "Handle" under a top object named "Door".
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
    // Top objects may share a name, so a failed search goes on to the next one.
    if (Transform* t = top->transform().Find(rest.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

void ReadAllFields(const std::vector<PendingFields>& pending, const std::vector<GameObject*>& sceneRoots) {
  for (const PendingFields& p : pending) {
    // A new reader for each component, so no layer, name or open record carries over. The first
    // DataError ends the whole pass.
    JsonFieldReader reader(p, sceneRoots);
    p.component->ReadFields(reader);
  }
}

}  // namespace ch
