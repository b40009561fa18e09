/*
 * Turns JSON scene and template descriptions into game objects in two passes. The first walks the
 * description recursively, creating objects and components, and queues component fields in a
 * shared Build record instead of reading them. The second, ReadAllFields, runs once the whole tree
 * stands. An object with a "template" member goes through BuildInstance, which builds the
 * template's root by the same recursion and then lays the instance's own name, header, "set"
 * overrides and extra children over it. Parsed templates are kept with their asset for reuse. Bad
 * content throws DataError, which abandons the whole build.
 */
#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/json/JsonFieldReader.h"
#include "engine/json/NameSuggestion.h"
#include "engine/scene/ContentName.h"
#include "engine/scene/DataError.h"
#include "platform/json.h"
#include "platform/scene/ComponentRegistry.h"

namespace ch {

namespace {

// The members each kind of description may have; anything else is most likely a misspelling
// whose value would silently be lost.
constexpr std::array<std::string_view, 9> kObjectMembers = {"name",     "tag",   "layer",      "active",  "position",
                                                            "rotation", "scale", "components", "children"};
// An instance has no "components" member: it can change fields of the template's components
// through "set", but an attempt to add components to the root is refused as unknown.
constexpr std::array<std::string_view, 10> kInstanceMembers = {"template", "name",  "tag", "layer",   "active",
                                                               "position", "rotation", "scale", "set", "children"};
constexpr std::array<std::string_view, 3> kComponentMembers = {"type", "enabled", "fields"};
constexpr std::array<std::string_view, 1> kSceneMembers = {"objects"};
constexpr std::array<std::string_view, 1> kTemplateMembers = {"root"};

// Checks names at one level only; nested descriptions are checked when they are built. The
// suggestion list is assembled only once a name has failed.
template <std::size_t N>
void RefuseUnknownMembers(JsonValue d, const std::array<std::string_view, N>& known, const std::string& where) {
  for (std::size_t i = 0; i < d.size(); ++i) {
    const std::string& name = d.NameAt(i);
    if (std::find(known.begin(), known.end(), name) != known.end()) continue;
    throw DataError(where + ": unknown member \"" + name + "\"" +
                    DidYouMean(name, std::vector<std::string_view>(known.begin(), known.end())));
  }
}

// `path` serves the error message only. JSON comments are accepted, so content files may carry
// them.
std::shared_ptr<const JsonDocument> ParseText(const std::string& path, const std::string& text) {
  auto document = std::make_shared<JsonDocument>();
  std::string error;
  if (!JsonDocument::Parse(text, *document, error, JsonComments::Allowed)) throw DataError(path + ": not valid JSON: " + error);
  return document;
}

// Reads by the path relative to the content folder, but reports the full one from ContentPath.
std::shared_ptr<const JsonDocument> ParseFile(Runtime& runtime, const std::string& relativePath) {
  std::string text;
  if (!runtime.ReadContentFile(relativePath, text)) throw DataError(runtime.ContentPath(relativePath) + ": file not found");
  return ParseText(runtime.ContentPath(relativePath), text);
}

// One file being built: where its paths start and which component fields wait to be read.
struct Build {
  Runtime& runtime;
  // The file being read at the moment. BuildInstance switches it to the template's file and back,
  // so messages and field layers name the file that holds the text.
  std::string file;
  std::vector<GameObject*> created;  // top-level objects this build made
  // Grows as components are built, so a pointer into it, such as FindPending returns, must be used
  // before the next component is added.
  std::vector<PendingFields> pending;
  // Field layers hold JsonValues taken from these documents, so the documents are held until
  // ReadAllFields is done.
  std::vector<std::shared_ptr<const JsonDocument>> keepAlive;  // template descriptions in use
  std::vector<std::string> templates;  // the templates being built, outermost first
  std::size_t depth = 0;               // of the object being built, counting through templates
};

std::string TemplateFile(const std::string& name) { return "templates/" + name + ".json"; }

// The parsed template, read from its file the first time and kept with the asset.
std::shared_ptr<const JsonDocument> TemplateDescription(Runtime& runtime, const ObjectTemplate& t) {
  if (auto known = std::static_pointer_cast<const JsonDocument>(t.description())) return known;
  auto parsed = ParseFile(runtime, TemplateFile(t.name));
  const std::string path = runtime.ContentPath(TemplateFile(t.name));
  const JsonValue root = parsed->root();
  if (!root.isObject() || !root.Member("root") || !root.Member("root").isObject())
    throw DataError(path + ": a template needs a \"root\" object");
  // Checked before the description is stored, so a template that fails is not kept and its file is
  // read again next time.
  RefuseUnknownMembers(root, kTemplateMembers, path);
  const_cast<ObjectTemplate&>(t).SetDescription(parsed);
  return parsed;
}

// Needs exactly three numbers: [1, 2] is refused, not padded. The && chain checks the shape before
// it touches the elements.
Vec3 ReadVec3(JsonValue v, const std::string& where) {
  Vec3 out;
  const bool shaped = v.isArray() && v.size() == 3 && v.At(0).Get(out.x) && v.At(1).Get(out.y) && v.At(2).Get(out.z);
  if (!shaped) throw DataError(where + " must be [x, y, z] of numbers, not " + v.Describe());
  return out;
}

std::string ReadString(JsonValue v, const std::string& where) {
  std::string out;
  if (!v.Get(out)) throw DataError(where + " must be a string, not " + v.Describe());
  return out;
}

// Shared by plain objects and instances. Members that are absent leave the object as it is, which
// is how an instance keeps its template's values for whatever it doesn't state. "name" is left to
// the callers, which need it earlier for their messages.
void ApplyObjectHeader(GameObject& o, JsonValue d, const std::string& where) {
  if (JsonValue tag = d.Member("tag")) o.tag = ReadString(tag, where + ": \"tag\"");
  if (JsonValue layer = d.Member("layer")) {
    int value = -1;
    // Both ends are allowed: 0 and 31 pass, -1 and 32 are refused.
    if (!layer.Get(value) || value < 0 || value > 31) throw DataError(where + ": \"layer\" must be 0..31, not " + layer.Describe());
    o.layer = value;
  }
  if (JsonValue v = d.Member("position")) o.transform().SetLocalPosition(ReadVec3(v, where + ": \"position\""));
  if (JsonValue v = d.Member("rotation")) {
    Vec3 e = ReadVec3(v, where + ": \"rotation\"");
    o.transform().SetLocalRotation(Euler(e.x, e.y, e.z));
  }
  if (JsonValue v = d.Member("scale")) o.transform().SetLocalScale(ReadVec3(v, where + ": \"scale\""));
  if (JsonValue v = d.Member("active")) {
    bool active = true;
    if (!v.Get(active)) throw DataError(where + ": \"active\" must be true or false, not " + v.Describe());
    o.SetActive(active);
  }
}

// Top-level names get no leading slash: "" and "Canvas" give "Canvas", then "Canvas" and "Start"
// give "Canvas/Start".
std::string ChildPath(const std::string& parentPath, const std::string& name) {
  return parentPath.empty() ? name : parentPath + "/" + name;
}

// "FILE: object 'Start' in 'Canvas/Buttons'": the object and the path of its parent.
std::string ObjectWhere(const std::string& file, const std::string& parentPath, const std::string& name) {
  return file + ": object '" + name + "'" + (parentPath.empty() ? "" : " in '" + parentPath + "'");
}

// Steps back out of an object when its build is over.
struct DepthCount {
  std::size_t& depth;
  ~DepthCount() { --depth; }
};

// `fileRoot` is where relative paths of this file start: a template's root, or nullptr for the
// scene's top level. A template's root object becomes the file root of everything inside it.
// `path` names the object's parent in messages.
GameObject* BuildObject(Build& b, JsonValue d, Transform* parent, GameObject* fileRoot, bool templateRoot,
                        const std::string& parentPath);

// Builds the children in file order under an object that already exists. They share its file root;
// `path` is the object's own path, which becomes their parent path in messages.
void BuildChildren(Build& b, JsonValue d, GameObject& o, GameObject* fileRoot, const std::string& path,
                   const std::string& where) {
  JsonValue children = d.Member("children");
  if (!children) return;
  if (!children.isArray()) throw DataError(where + ": \"children\" must be an array, not " + children.Describe());
  for (std::size_t i = 0; i < children.size(); ++i) BuildObject(b, children.At(i), &o.transform(), fileRoot, false, path);
}

// Matches on the object and the type name, so with two components of one type on an object, the
// first one built is found.
PendingFields* FindPending(Build& b, GameObject& object, const std::string& type) {
  for (auto& candidate : b.pending)
    if (&candidate.component->gameObject() == &object && candidate.component->typeName() == type) return &candidate;
  return nullptr;
}

// Each key of "set" is PATH:TYPE, with the path taken from the template's root, or just TYPE for a
// component on the root itself. The values aren't read here; they join the component's waiting
// layers.
void ApplyOverrides(Build& b, GameObject& root, JsonValue set, const std::string& where, GameObject* fileRoot) {
  if (!set.isObject()) throw DataError(where + ": \"set\" must be an object, not " + set.Describe());
  for (std::size_t i = 0; i < set.size(); ++i) {
    const std::string& key = set.NameAt(i);
    const JsonValue fields = set.At(i);
    // Splits at the last colon: "Buttons/Start:Label" gives path "Buttons/Start" and type "Label",
    // while "Label" alone gives an empty path, meaning the root.
    std::size_t colon = key.rfind(':');
    std::string path = colon == std::string::npos ? "" : key.substr(0, colon);
    std::string type = colon == std::string::npos ? key : key.substr(colon + 1);
    Transform* target = path.empty() ? &root.transform() : root.transform().Find(path);
    if (!target) throw DataError(where + ": \"set\" names '" + path + "', which the template does not have");
    PendingFields* p = FindPending(b, target->gameObject(), type);
    if (!p) throw DataError(where + ": \"set\" names component " + type + " on '" + key + "', which is not there");
    if (!fields.isObject()) throw DataError(where + ": \"set\" of '" + key + "' must be an object of fields, not " + fields.Describe());
    // Goes in front of the layers already there. With nested templates the inner "set" is applied
    // first, so the list ends up outermost first, with the component's own "fields" last. The
    // layer carries the file and file root of the override's author, not the template's, so its
    // relative paths start where it was written.
    p->layers.insert(p->layers.begin(), FieldLayer{fields, b.file, fileRoot});
  }
}

// For open templates A and B and a last name A this gives "A -> B -> A", showing the whole circle.
std::string TemplateChain(const std::vector<std::string>& templates, const std::string& last) {
  std::string chain;
  for (const std::string& t : templates) chain += t + " -> ";
  return chain + last;
}

// Builds the template `name`; `d`, when given, is the instance's description in the file being built.
GameObject* BuildInstance(Build& b, const std::string& name, JsonValue d, Transform* parent, GameObject* fileRoot,
                          const std::string& parentPath) {
  if (!IsContentName(name)) throw DataError(b.file + ": template \"" + name + "\" is not a name inside the templates folder");
  // The list holds only templates still being built, so using one template twice side by side is
  // fine; only nesting it inside itself is refused. Without this check the recursion would run on
  // until the depth limit.
  if (std::find(b.templates.begin(), b.templates.end(), name) != b.templates.end())
    throw DataError(b.file + ": template '" + name + "' holds itself (" + TemplateChain(b.templates, name) + ")");
  auto description = TemplateDescription(b.runtime, *AssetStore::Get().Find<ObjectTemplate>(name));
  b.keepAlive.push_back(description);
  // A copy, because b.file is overwritten next. It must be restored before the instance's members
  // are handled, since those are written in the outer file.
  const std::string outerFile = b.file;
  b.file = b.runtime.ContentPath(TemplateFile(name));
  b.templates.push_back(name);
  // The parent path starts empty again, so messages from inside the template give paths within its
  // own file.
  GameObject* root = BuildObject(b, description->root().Member("root"), parent, nullptr, true, "");
  b.templates.pop_back();
  b.file = outerFile;
  // BuildTemplate passes an empty value: the template is then taken as it stands, with nothing
  // laid over it.
  if (!d) return root;
  // The name comes first because the path and the messages below are made from it.
  if (JsonValue v = d.Member("name")) root->name = ReadString(v, ObjectWhere(outerFile, parentPath, root->name) + ": \"name\"");
  const std::string path = ChildPath(parentPath, root->name);
  const std::string here = ObjectWhere(outerFile, parentPath, root->name);
  RefuseUnknownMembers(d, kInstanceMembers, here);
  ApplyObjectHeader(*root, d, here);
  // Runs before the instance's own children are built, so "set" can reach only what the template
  // itself brought.
  if (JsonValue set = d.Member("set")) ApplyOverrides(b, *root, set, here, fileRoot);
  BuildChildren(b, d, *root, fileRoot, path, here);
  return root;
}

void BuildComponents(Build& b, GameObject& o, JsonValue list, const std::string& where, GameObject* fileRoot) {
  if (!list.isArray()) throw DataError(where + ": \"components\" must be an array, not " + list.Describe());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const JsonValue c = list.At(i);
    // Until the type is known, messages identify the component by its index, counted from 0; after
    // that by its type.
    const std::string entry = where + ": component " + std::to_string(i);
    if (!c.isObject()) throw DataError(entry + " must be an object, not " + c.Describe());
    std::string type;
    if (!c.Member("type").Get(type))
      throw DataError(entry + ": \"type\" must be a component type name, not " + c.Member("type").Describe());
    const std::string component = where + ": component " + type;
    RefuseUnknownMembers(c, kComponentMembers, component);
    std::unique_ptr<Component> made = ComponentRegistry::Get().Make(type);
    if (!made) throw DataError(where + ": unknown component type \"" + type + "\"");
    // The object takes ownership; the raw pointer stays behind for the pending entry.
    Component* raw = o.AddComponent(std::move(made));
    if (JsonValue e = c.Member("enabled")) {
      bool enabled = true;
      if (!e.Get(enabled)) throw DataError(component + ": \"enabled\" must be true or false, not " + e.Describe());
      raw->SetEnabled(enabled);
    }
    PendingFields p{raw, {}, where};
    if (JsonValue f = c.Member("fields")) {
      if (!f.isObject()) throw DataError(component + ": \"fields\" must be an object, not " + f.Describe());
      p.layers.push_back(FieldLayer{f, b.file, fileRoot});
    }
    // Queued even without "fields", because FindPending looks here and a "set" may still give such
    // a component its first values.
    b.pending.push_back(std::move(p));
  }
}

// Both passes through an instance count as levels: a top-level instance is at depth 1, its
// template's root at 2 and that root's children at 3. Children listed by the instance itself are
// at 2, as the template's root is finished by then.
GameObject* BuildObject(Build& b, JsonValue d, Transform* parent, GameObject* fileRoot, bool templateRoot,
                        const std::string& parentPath) {
  if (!d.isObject()) throw DataError(b.file + ": an object must be a JSON object, not " + d.Describe());
  // Each file is held to the JSON depth limit; templates holding templates could still pile up.
  if (++b.depth > kJsonMaxDepth)
    throw DataError(b.file + ": objects nested deeper than " + std::to_string(kJsonMaxDepth) + " levels, counting the templates they hold");
  // Must follow the increment; from here on each way out, by return or throw, lowers the count
  // again.
  const DepthCount leave{b.depth};
  if (JsonValue t = d.Member("template")) {
    std::string name;
    if (!t.Get(name)) throw DataError(ObjectWhere(b.file, parentPath, "") + ": \"template\" must be a template name, not " + t.Describe());
    return BuildInstance(b, name, d, parent, fileRoot, parentPath);
  }
  std::string name = "GameObject";
  if (JsonValue v = d.Member("name")) name = ReadString(v, ObjectWhere(b.file, parentPath, "") + ": \"name\"");
  const std::string path = ChildPath(parentPath, name);
  const std::string where = ObjectWhere(b.file, parentPath, name);
  RefuseUnknownMembers(d, kObjectMembers, where);
  GameObject* o = b.runtime.CreateObject(name, parent);
  // Only objects without a parent are recorded. A top-level instance is covered too, as its
  // template's root is built with the same null parent.
  if (!parent) b.created.push_back(o);
  // Must come before components and children, which store the file root in their field layers.
  // Scene objects keep nullptr.
  if (templateRoot) fileRoot = o;
  ApplyObjectHeader(*o, d, where);
  if (JsonValue list = d.Member("components")) BuildComponents(b, *o, list, where, fileRoot);
  BuildChildren(b, d, *o, fileRoot, path, where);
  return o;
}

void DestroyBuilt(Runtime& runtime, const Build& b, GameObject* root) {
  for (GameObject* o : b.created) runtime.Destroy(o);
  if (root) runtime.Destroy(root);
}

}  // namespace

// The name is checked first, so one that isn't a content name never becomes part of a path on
// disk.
bool SceneLoader::SceneExists(const std::string& contentDir, const std::string& sceneName) {
  return IsContentName(sceneName) && std::filesystem::is_regular_file(contentDir + "/scenes/" + sceneName + ".json");
}

std::vector<GameObject*> SceneLoader::BuildScene(Runtime& runtime, const std::string& sceneName) {
  const std::string file = "scenes/" + sceneName + ".json";
  if (!IsContentName(sceneName)) throw DataError("scene \"" + sceneName + "\" is not a name inside the scenes folder");
  const std::string path = runtime.ContentPath(file);
  std::string text;
  // Read here and not through ParseFile, so the message can name the scene as well as the missing
  // file.
  if (!runtime.ReadContentFile(file, text)) throw DataError("scene \"" + sceneName + "\" not found: " + path + " is missing");
  // Held in a local to the end of the call, because the pending layers refer to values inside it.
  auto scene = ParseText(path, text);
  const JsonValue root = scene->root();
  if (!root.isObject() || !root.Member("objects") || !root.Member("objects").isArray())
    throw DataError(path + ": a scene needs an \"objects\" array");
  RefuseUnknownMembers(root, kSceneMembers, path);
  // The values go by position, in the order Build declares its members; depth is left to its
  // default of 0.
  Build b{runtime, path, {}, {}, {}, {}};
  try {
    const JsonValue objects = root.Member("objects");
    for (std::size_t i = 0; i < objects.size(); ++i) BuildObject(b, objects.At(i), nullptr, nullptr, false, "");
    // Waits until every object is built, so a field can refer to an object that comes later in the
    // file.
    ReadAllFields(b.pending, runtime.RootObjects(), path);
  } catch (...) {
    DestroyBuilt(runtime, b, nullptr);
    throw;
  }
  return b.created;
}

// Goes straight to BuildInstance, which sets the file name and file root itself. With a null
// parent the new root becomes a top-level object.
GameObject* SceneLoader::BuildTemplate(Runtime& runtime, const ObjectTemplate& objectTemplate, Transform* parent) {
  Build b{runtime, "", {}, {}, {}, {}};
  GameObject* root = nullptr;
  try {
    root = BuildInstance(b, objectTemplate.name, JsonValue(), parent, nullptr, "");
    ReadAllFields(b.pending, runtime.RootObjects(), runtime.ContentPath(TemplateFile(objectTemplate.name)));
  } catch (...) {
    DestroyBuilt(runtime, b, root);
    throw;
  }
  return root;
}

}  // namespace ch
