#include "platform/scene/Runtime.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/scene/DataError.h"
#include "engine/scene/SceneLoader.h"
#include "platform/Services.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Log.h"

namespace ch {

namespace {
Runtime* gRuntime = nullptr;
// Every object ever made gets a generation of its own, so a Ref kept from an earlier object
// (or an earlier Runtime, as in tests) never matches a later one in the same slot.
uint32_t gLastGeneration = 0;
constexpr double kStepEpsilon = 1e-6;
}  // namespace

// Marks a pass over the live lists (components, systems, queued calls). Hooks run inside it may
// add to the lists, which the pass leaves for later; a system removed meanwhile leaves a hole
// that is closed when the last pass ends.
class Runtime::Pass {
 public:
  explicit Pass(Runtime& runtime) : runtime_(runtime) { ++runtime_.passes_; }
  ~Pass() {
    if (--runtime_.passes_ == 0) runtime_.CompactSystems();
  }
  Pass(const Pass&) = delete;
  Pass& operator=(const Pass&) = delete;

 private:
  Runtime& runtime_;
};

Runtime::Runtime(RuntimeSettings settings) : settings_(std::move(settings)), random_(settings_.seed) {
  assert(!gRuntime && "only one Runtime may exist at a time");
  gRuntime = this;
  slots_.emplace_back();  // index 0 is never handed out, so a default ObjectId reads as none
  objects_.reserve(1024);
  components_.reserve(4096);
  for (auto& users : hookUsers_) users.reserve(4096);
  toStart_.reserve(1024);
  toDestroy_.reserve(256);
  marking_.reserve(256);
  dying_.reserve(256);
  invokes_.reserve(256);
  dueInvokes_.reserve(256);
  sequences_.reserve(64);
}

Runtime::~Runtime() {
  for (GameObject* root : RootObjects()) Destroy(root);
  FlushDestroyed();
  for (auto& s : sequences_) s.handle.destroy();
  gRuntime = nullptr;
  LeaveServices();
}

// A table still naming this runtime as its clock would hand Time and Random a dangling clock.
void Runtime::LeaveServices() {
  if (Services::Get().clock != this) return;
  Services table = Services::Get();
  table.clock = nullptr;
  Services::Install(table);
}

Runtime& Runtime::Get() {
  assert(gRuntime && "no Runtime exists; create one first");
  return *gRuntime;
}

bool Runtime::Exists() { return gRuntime != nullptr; }

void Runtime::AddSystem(FrameSystem* system) { systems_.push_back(system); }

void Runtime::RemoveSystem(FrameSystem* system) {
  std::replace(systems_.begin(), systems_.end(), system, static_cast<FrameSystem*>(nullptr));
  if (!locked()) CompactSystems();
}

void Runtime::CompactSystems() { std::erase(systems_, nullptr); }

template <class Hook>
void Runtime::ForEachSystem(Hook hook) {
  // A system added during the pass joins at the next one.
  Pass pass(*this);
  const std::size_t n = systems_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (FrameSystem* s = systems_[i]) hook(*s);
}

GameObject* Runtime::Lookup(ObjectId id) const {
  if (id.index == 0 || id.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[id.index];
  return slot.generation == id.generation ? slot.object.get() : nullptr;
}

// Beside the runtime's own lookup so that it compiles inline: every Ref asks it when it is read.
GameObject* LookupObject(ObjectId id) { return gRuntime ? gRuntime->Lookup(id) : nullptr; }

GameObject* Runtime::CreateObject(std::string name, Transform* parent) {
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  slot.generation = ++gLastGeneration;
  slot.object.reset(new GameObject());
  GameObject* object = slot.object.get();
  object->id_ = ObjectId{index, slot.generation};
  object->name = std::move(name);
  objects_.push_back(object);
  if (parent) object->transform_.SetParent(parent, false);
  if (building_ == 0) object->RefreshActivation();
  return object;
}

void Runtime::AdoptComponent(Component* component) { components_.push_back(component); }

void Runtime::Awaken(Component* c) {
  if (building_ > 0 || c->gameObject().destroyed()) return;
  if (!c->awoken_) {
    c->awoken_ = true;
    c->Awake();
    if (c->gameObject().destroyed()) return;
  }
  if (c->enabled_ && c->gameObject().activeInHierarchy() && !c->enabledCalled_) {
    c->enabledCalled_ = true;
    c->OnEnable();
  }
  if (!c->started_ && !c->startQueued_) {
    c->startQueued_ = true;
    toStart_.push_back(c);
  }
}

void Runtime::Destroy(GameObject* object) {
  if (!object || object->destroyed_) return;
  Component::NoteActivityChange();
  marking_.assign(1, object);
  while (!marking_.empty()) {
    GameObject* o = marking_.back();
    marking_.pop_back();
    o->destroyed_ = true;
    for (int i = 0; i < o->transform_.childCount(); ++i) marking_.push_back(&o->transform_.GetChild(i)->gameObject());
  }
  toDestroy_.push_back(object);
}

void Runtime::KeepAcrossLoads(GameObject* object) {
  Transform* t = &object->transform();
  while (t->parent()) t = t->parent();
  t->gameObject().keptAcrossLoads_ = true;
}

std::vector<GameObject*> Runtime::RootObjects() const {
  std::vector<GameObject*> roots;
  for (GameObject* o : objects_)
    if (!o->transform().parent() && !o->destroyed()) roots.push_back(o);
  return roots;
}

GameObject* Runtime::Find(std::string_view name) const {
  for (GameObject* o : objects_)
    if (o->activeInHierarchy() && o->name == name) return o;
  return nullptr;
}

GameObject* Runtime::Instantiate(const ObjectTemplate& objectTemplate, Transform* parent) {
  ++building_;
  GameObject* root = nullptr;
  try {
    root = SceneLoader::BuildTemplate(*this, objectTemplate, parent);
  } catch (const DataError& e) {
    --building_;
    Log::Error(e.what());
    return nullptr;
  }
  --building_;
  Activate({root});
  return root;
}

void Runtime::Activate(const std::vector<GameObject*>& roots) {
  Pass pass(*this);  // an Awake may not load another scene over the one waking
  for (GameObject* root : roots) root->RefreshActivation();
}

// ---- frame loop ----

void Runtime::RunFrame(float dt) {
  if (locked()) {
    Log::Error("RunFrame called from inside a frame; the frame loop alone runs frames");
    return;
  }
  ++frameCount_;
  deltaTime_ = dt;
  unscaledDeltaTime_ = dt;
  time_ += dt;
  {
    Pass pass(*this);
    ForEachSystem([](FrameSystem& s) { s.BeginFrame(); });
    StartPending();
    RunFixedSteps(dt);
    ForEachRunning(Component::kIdleUpdate, [](Component* c) { c->Update(); });
    RunInvokes();
    RunSequences();
    ForEachSystem([dt](FrameSystem& s) { s.AdvanceTweens(dt); });
    ForEachRunning(Component::kIdleLateUpdate, [](Component* c) { c->LateUpdate(); });
    ForEachSystem([](FrameSystem& s) { s.Draw(); });
    ForEachRunning(Component::kIdleOnGUI, [](Component* c) { c->OnGUI(); });
    ForEachSystem([](FrameSystem& s) { s.EndDraw(); });
  }
  FlushDestroyed();
  if (hasPendingScene_) LoadPendingScene();
}

template <class Hook>
void Runtime::ForEachRunning(unsigned char idleBit, Hook hook) {
  // Components added during the pass have not started yet: they join the lists when they start.
  Pass pass(*this);
  std::vector<Component*>& users = hookUsers_[static_cast<std::size_t>(std::countr_zero(idleBit))];
  const std::size_t n = users.size();
  bool wentIdle = false;
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = users[i];
    if (!(c->idleHooks_ & idleBit) && c->started_ && c->enabled_ && c->gameObject().activeInHierarchy()) {
      hook(c);
      wentIdle |= (c->idleHooks_ & idleBit) != 0;
    }
  }
  if (wentIdle) std::erase_if(users, [idleBit](const Component* c) { return (c->idleHooks_ & idleBit) != 0; });
}

void Runtime::StartPending() {
  std::size_t kept = 0;
  bool startedAny = false;
  for (std::size_t i = 0; i < toStart_.size(); ++i) {
    Component* c = toStart_[i];
    if (c->gameObject().destroyed()) continue;
    if (!c->isActiveAndEnabled()) {
      toStart_[kept++] = c;
      continue;
    }
    c->started_ = true;
    c->startQueued_ = false;
    c->Start();
    startedAny = true;
  }
  toStart_.resize(kept);
  if (startedAny) RefreshHookUsers();
}

// Only started components run frame hooks, and a hook once found empty stays so: each list holds
// the started components that may still need its hook, in creation order.
void Runtime::RefreshHookUsers() {
  for (std::size_t hook = 0; hook < kFrameHooks; ++hook) {
    const unsigned idleBit = 1u << hook;
    std::vector<Component*>& users = hookUsers_[hook];
    users.clear();
    for (Component* c : components_)
      if (c->started_ && !(c->idleHooks_ & idleBit)) users.push_back(c);
  }
}

void Runtime::RunFixedSteps(float dt) {
  fixedAccumulator_ += dt;
  while (fixedAccumulator_ + kStepEpsilon >= kFixedStep) {
    fixedAccumulator_ -= kFixedStep;
    inFixed_ = true;
    ForEachRunning(Component::kIdleFixedUpdate, [](Component* c) { c->FixedUpdate(); });
    ForEachSystem([](FrameSystem& s) { s.FixedStep(kFixedStep); });
    inFixed_ = false;
  }
}

void Runtime::ScheduleInvoke(Component* owner, std::string_view method, float delay) {
  auto& table = owner->invokables_;
  auto it = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == method; });
  assert(it != table.end() && "Invoke of a method the component did not register with RegisterInvoke");
  if (it == table.end()) {
    Log::Error("Invoke: ", owner->typeName(), " has no method \"", method, "\" registered");
    return;
  }
  invokes_.push_back({owner, owner->gameObject().id(), static_cast<std::size_t>(it - table.begin()), time_ + delay});
}

void Runtime::CancelInvokes(Component* owner) {
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& p) { return p.owner == owner; }),
                 invokes_.end());
}

void Runtime::RunInvokes() {
  // Due calls leave the queue before any runs; calls scheduled meanwhile wait for a later frame.
  dueInvokes_.clear();
  std::size_t kept = 0;
  for (const PendingInvoke& p : invokes_) {
    GameObject* owner = Lookup(p.ownerId);
    if (!owner || owner->destroyed()) continue;
    if (p.due <= time_ + kStepEpsilon) dueInvokes_.push_back(p);
    else invokes_[kept++] = p;
  }
  invokes_.resize(kept);
  for (const PendingInvoke& p : dueInvokes_) {
    GameObject* owner = Lookup(p.ownerId);
    if (owner && !owner->destroyed()) p.owner->invokables_[p.method].second();
  }
}

void Runtime::StartSequence(Component* owner, Sequence sequence) {
  Sequence::Handle h = sequence.release();
  if (!h) return;
  h.resume();
  if (h.done()) {
    h.destroy();
    return;
  }
  sequences_.push_back({owner, owner->gameObject().id(), h});
}

void Runtime::RunSequences() {
  const std::size_t n = sequences_.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < sequences_.size(); ++i) {
    RunningSequence s = sequences_[i];
    GameObject* owner = Lookup(s.ownerId);
    bool alive = owner && !owner->destroyed() && owner->activeInHierarchy();
    if (alive && i < n) {
      auto& promise = s.handle.promise();
      bool due = promise.resumeFrame > 0 ? frameCount_ >= promise.resumeFrame : time_ + kStepEpsilon >= promise.resumeAt;
      if (due) s.handle.resume();
    }
    if (!alive || s.handle.done()) {
      s.handle.destroy();
      continue;
    }
    sequences_[kept++] = s;
  }
  sequences_.resize(kept);
}

// ---- destruction and scenes ----

// Released objects stay allocated until the lists have dropped them, in one sweep each, so a
// flush is linear in the objects it frees however many there are.
void Runtime::FlushDestroyed() {
  std::vector<GameObject*> batch;
  while (!toDestroy_.empty()) {  // OnDestroy may destroy more objects; they go in this same flush
    batch.swap(toDestroy_);
    for (GameObject* root : batch) DestroyNow(root);
    batch.clear();
  }
  // The list keeps the larger room of the two, so the next destroy in play allocates nothing.
  if (batch.capacity() > toDestroy_.capacity()) toDestroy_.swap(batch);
  if (dying_.empty()) return;
  const auto released = [](const Component* c) { return c->gameObject().released_; };
  std::erase_if(components_, released);
  for (auto& users : hookUsers_) std::erase_if(users, released);
  std::erase_if(toStart_, released);
  std::erase_if(objects_, [](const GameObject* o) { return o->released_; });
  dying_.clear();
}

void Runtime::DestroyNow(GameObject* root) {
  if (root->released_) return;  // already gone with an earlier root
  if (Transform* parent = root->transform_.parent()) parent->DetachChild(&root->transform_);
  Release(root);
}

void Runtime::Release(GameObject* object) {
  std::vector<Transform*>& children = object->transform_.children_;
  while (!children.empty()) {  // the last child first
    Transform* child = children.back();
    Release(&child->gameObject());
    if (!children.empty() && children.back() == child) {
      children.pop_back();
    } else {
      object->transform_.DetachChild(child);  // a hook re-ordered the children
    }
  }
  // Index loops: a hook may still add a component, which then goes with the object.
  for (std::size_t i = 0; i < object->components_.size(); ++i) {
    Component* c = object->components_[i].get();
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
  }
  object->released_ = true;
  Slot& slot = slots_[object->id_.index];
  slot.generation = 0;
  dying_.push_back(std::move(slot.object));
  freeSlots_.push_back(object->id_.index);
}

void Runtime::LoadScene(std::string name) {
  pendingScene_ = std::move(name);
  hasPendingScene_ = true;
}

void Runtime::UnloadScene() {
  ForEachSystem([](FrameSystem& s) { s.SceneLeaving(); });
  for (GameObject* root : RootObjects())
    if (!root->keptAcrossLoads()) Destroy(root);
  FlushDestroyed();
}

void Runtime::LoadPendingScene() {
  hasPendingScene_ = false;
  if (!LoadSceneNow(pendingScene_)) RequestQuit(1);
}

bool Runtime::LoadSceneNow(const std::string& name) {
  if (locked()) {
    Log::Error("LoadSceneNow(\"", name, "\") inside a frame would destroy objects in use; call LoadScene, which loads at the end of the frame");
    return false;
  }
  auto begin = std::chrono::steady_clock::now();
  UnloadScene();
  std::vector<GameObject*> roots;
  ++building_;
  try {
    roots = SceneLoader::BuildScene(*this, name);
  } catch (const DataError& e) {
    --building_;
    Log::Error(e.what());
    FlushDestroyed();
    return false;
  }
  --building_;
  sceneName_ = name;
  ++scenesLoaded_;
  ForEachSystem([](FrameSystem& s) { s.SceneBuilt(); });
  Activate(roots);
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
  Log::Info("scene ", name, " loaded in ", static_cast<long>(ms + 0.5), " ms");
  return true;
}

bool Runtime::ReadContentFile(const std::string& path, std::string& text) const {
  if (auto it = settings_.files.find(path); it != settings_.files.end()) {
    text = it->second;
    return true;
  }
  std::ifstream in(ContentPath(path), std::ios::binary);
  if (!in || std::filesystem::is_directory(ContentPath(path))) return false;
  std::stringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

void Runtime::ReleaseMemory() {
  AssetStore::Get().ReleaseUnused();
}

void Runtime::SendApplicationPause(bool paused) {
  Pass pass(*this);
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (components_[i]->isActiveAndEnabled()) components_[i]->OnApplicationPause(paused);
}

double SequenceNow() { return Runtime::Get().preciseTime(); }
long SequenceFrame() { return Runtime::Get().frameCount(); }

}  // namespace ch
