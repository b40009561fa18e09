#include "engine/scene/SceneLoader.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/scene/DataError.h"
#include "engine/json/JsonFieldReader.h"
#include "platform/scene/ComponentRegistry.h"

namespace ch {

namespace {

using nlohmann::json;

json ParseFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw DataError(path + ": file not found");
  std::stringstream buffer;
  buffer << in.rdbuf();
  try {
    return json::parse(buffer.str(), nullptr, true, true);
  } catch (const json::parse_error& e) {
    throw DataError(path + ": not valid JSON: " + e.what());
  }
}

// One file being built: where its paths start and which component fields wait to be read.
struct Build {
  Runtime& runtime;
  std::string file;
  std::vector<GameObject*> created;  // top-level objects this build made
  std::vector<PendingFields> pending;
  std::vector<std::shared_ptr<const json>> keepAlive;  // template descriptions in use
};

std::string TemplatePath(Runtime& runtime, const std::string& name) {
  return runtime.contentDir() + "/templates/" + name + ".json";
}

// The parsed template, read from its file the first time and kept with the asset.
std::shared_ptr<const json> TemplateDescription(Runtime& runtime, const ObjectTemplate& t) {
  if (auto known = std::static_pointer_cast<const json>(t.description())) return known;
  std::string path = TemplatePath(runtime, t.name);
  auto parsed = std::make_shared<json>(ParseFile(path));
  if (!parsed->is_object() || !parsed->contains("root") || !(*parsed)["root"].is_object())
    throw DataError(path + ": a template needs a \"root\" object");
  const_cast<ObjectTemplate&>(t).SetDescription(parsed);
  return parsed;
}

Vec3 ReadVec3(const json& v, const std::string& where) {
  if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
    throw DataError(where + ": expected [x, y, z]");
  return Vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
}

void ApplyObjectHeader(GameObject& o, const json& d, const std::string& where) {
  if (auto it = d.find("tag"); it != d.end()) o.tag = it->get<std::string>();
  if (auto it = d.find("layer"); it != d.end()) {
    if (!it->is_number_integer() || *it < 0 || *it > 31) throw DataError(where + ": \"layer\" must be 0..31");
    o.layer = it->get<int>();
  }
  if (auto it = d.find("position"); it != d.end()) o.transform().localPosition = ReadVec3(*it, where + " position");
  if (auto it = d.find("rotation"); it != d.end()) {
    Vec3 e = ReadVec3(*it, where + " rotation");
    o.transform().localRotation = Euler(e.x, e.y, e.z);
  }
  if (auto it = d.find("scale"); it != d.end()) o.transform().localScale = ReadVec3(*it, where + " scale");
  if (auto it = d.find("active"); it != d.end()) o.SetActive(it->get<bool>());
}

// `fileRoot` is where relative paths of this file start: a template's root, or nullptr for the
// scene's top level. A template's root object becomes the file root of everything inside it.
GameObject* BuildObject(Build& b, const json& d, Transform* parent, GameObject* fileRoot, bool templateRoot);

PendingFields* FindPending(Build& b, GameObject& object, const std::string& type) {
  for (auto& candidate : b.pending)
    if (&candidate.component->gameObject() == &object && candidate.component->typeName() == type) return &candidate;
  return nullptr;
}

void ApplyOverrides(Build& b, GameObject& root, const json& set, const std::string& where, GameObject* fileRoot) {
  for (auto& [key, fields] : set.items()) {
    std::size_t colon = key.rfind(':');
    std::string path = colon == std::string::npos ? "" : key.substr(0, colon);
    std::string type = colon == std::string::npos ? key : key.substr(colon + 1);
    Transform* target = path.empty() ? &root.transform() : root.transform().Find(path);
    if (!target) throw DataError(where + ": \"set\" names '" + path + "', which the template does not have");
    PendingFields* p = FindPending(b, target->gameObject(), type);
    if (!p) throw DataError(where + ": \"set\" names component " + type + " on '" + key + "', which is not there");
    if (!fields.is_object()) throw DataError(where + ": \"set\" of '" + key + "' must be an object of fields");
    p->layers.insert(p->layers.begin(), FieldLayer{&fields, b.file, fileRoot});
  }
}

GameObject* BuildInstance(Build& b, const json& d, Transform* parent, GameObject* fileRoot) {
  if (!d["template"].is_string()) throw DataError(b.file + ": \"template\" must be a template name");
  std::string name = d["template"].get<std::string>();
  auto description = TemplateDescription(b.runtime, *AssetStore::Get().Find<ObjectTemplate>(name));
  b.keepAlive.push_back(description);
  std::string outerFile = b.file;
  b.file = TemplatePath(b.runtime, name);
  GameObject* root = BuildObject(b, (*description)["root"], parent, nullptr, true);
  b.file = outerFile;
  if (auto it = d.find("name"); it != d.end()) root->name = it->get<std::string>();
  std::string where = outerFile + ": object '" + root->name + "'";
  ApplyObjectHeader(*root, d, where);
  if (auto it = d.find("set"); it != d.end()) ApplyOverrides(b, *root, *it, where, fileRoot);
  if (auto it = d.find("children"); it != d.end())
    for (const json& child : *it) BuildObject(b, child, &root->transform(), fileRoot, false);
  return root;
}

void BuildComponents(Build& b, GameObject& o, const json& list, const std::string& where, GameObject* fileRoot) {
  for (const json& c : list) {
    std::string type = c.value("type", std::string());
    std::unique_ptr<Component> component = ComponentRegistry::Get().Make(type);
    if (!component) throw DataError(where + ": unknown component type \"" + type + "\"");
    Component* raw = o.AddComponent(std::move(component));
    if (auto e = c.find("enabled"); e != c.end()) {
      if (!e->is_boolean()) throw DataError(where + ": \"enabled\" of " + type + " must be true or false");
      raw->SetEnabled(e->get<bool>());
    }
    PendingFields p{raw, {}, where};
    if (auto f = c.find("fields"); f != c.end()) {
      if (!f->is_object()) throw DataError(where + ": \"fields\" of " + type + " must be an object");
      p.layers.push_back(FieldLayer{&*f, b.file, fileRoot});
    }
    b.pending.push_back(std::move(p));
  }
}

GameObject* BuildObject(Build& b, const json& d, Transform* parent, GameObject* fileRoot, bool templateRoot) {
  if (!d.is_object()) throw DataError(b.file + ": an object must be a JSON object");
  if (d.contains("template")) return BuildInstance(b, d, parent, fileRoot);
  std::string name = d.value("name", std::string("GameObject"));
  std::string where = b.file + ": object '" + name + "'";
  GameObject* o = b.runtime.CreateObject(name, parent);
  if (!parent) b.created.push_back(o);
  if (templateRoot) fileRoot = o;
  ApplyObjectHeader(*o, d, where);
  if (auto it = d.find("components"); it != d.end()) BuildComponents(b, *o, *it, where, fileRoot);
  if (auto it = d.find("children"); it != d.end())
    for (const json& child : *it) BuildObject(b, child, &o->transform(), fileRoot, false);
  return o;
}

}  // namespace

bool SceneLoader::SceneExists(const std::string& contentDir, const std::string& sceneName) {
  return std::filesystem::is_regular_file(contentDir + "/scenes/" + sceneName + ".json");
}

std::vector<GameObject*> SceneLoader::BuildScene(Runtime& runtime, const std::string& sceneName) {
  std::string path = runtime.contentDir() + "/scenes/" + sceneName + ".json";
  if (!std::filesystem::is_regular_file(path)) throw DataError("scene \"" + sceneName + "\" not found: " + path + " is missing");
  json scene = ParseFile(path);
  if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
    throw DataError(path + ": a scene needs an \"objects\" array");
  Build b{runtime, path, {}, {}, {}};
  try {
    for (const json& d : scene["objects"]) BuildObject(b, d, nullptr, nullptr, false);
    ReadAllFields(b.pending, runtime.RootObjects());
  } catch (const json::exception& e) {
    for (GameObject* o : b.created) runtime.Destroy(o);
    throw DataError(b.file + ": " + e.what());
  } catch (...) {
    for (GameObject* o : b.created) runtime.Destroy(o);
    throw;
  }
  return b.created;
}

GameObject* SceneLoader::BuildTemplate(Runtime& runtime, const ObjectTemplate& objectTemplate, Transform* parent) {
  Build b{runtime, "", {}, {}, {}};
  json instance = {{"template", objectTemplate.name}};
  GameObject* root = nullptr;
  try {
    root = BuildInstance(b, instance, parent, nullptr);
    ReadAllFields(b.pending, runtime.RootObjects());
  } catch (const json::exception& e) {
    for (GameObject* o : b.created) runtime.Destroy(o);
    if (root) runtime.Destroy(root);
    throw DataError(b.file + ": " + e.what());
  } catch (...) {
    for (GameObject* o : b.created) runtime.Destroy(o);
    if (root) runtime.Destroy(root);
    throw;
  }
  return root;
}

}  // namespace ch
