#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Sequence.h"

namespace ch {

class Collider;

// Behaviour attached to a scene object. The runtime calls the hooks in the frame order:
// Awake when the object first becomes active, OnEnable each time it does, Start before the
// component's first frame, then FixedUpdate (each 0.02 s step), trigger contacts after the
// physics step, Update, LateUpdate, OnGUI; OnDestroy at the end of the frame it was destroyed in.
// Only enabled components of active objects run.
class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  // The per-frame hooks a class leaves alone note it on their first call, so the frame passes
  // skip them from then on.
  virtual void Update() { idleHooks_ |= kIdleUpdate; }
  virtual void LateUpdate() { idleHooks_ |= kIdleLateUpdate; }
  virtual void FixedUpdate() { idleHooks_ |= kIdleFixedUpdate; }
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnGUI() { idleHooks_ |= kIdleOnGUI; }
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnDestroy() {}
  // Reads the scene-set fields; called once, after every object of the scene exists.
  virtual void ReadFields(FieldReader& /*fields*/) {}

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const { return owner_->transform(); }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }
  // Moves on whenever isActiveAndEnabled() may have changed for any component: an object
  // activated, deactivated (itself or by its parents or a new parent) or destroyed, a component
  // enabled or disabled. Keepers of component lists skip checking them while it stands still.
  static std::uint64_t activityVersion() { return activityVersion_; }
  bool started() const { return started_; }
  const std::string& typeName() const { return typeName_; }

  template <class T>
  T* GetComponent() const {
    return owner_->GetComponent<T>();
  }

  // Calls the method registered under `method` after `delay` seconds of game time.
  // An unregistered name is a programming error, reported at the call.
  void Invoke(std::string_view method, float delay);
  void CancelInvoke();
  // Runs the sequence at once up to its first wait; it is dropped with this object.
  void StartSequence(Sequence sequence);

  // Calls a registered method by name (delayed calls, UI bindings in scene files);
  // false when no method of that name and argument kind is registered.
  bool Call(std::string_view method);
  bool Call(std::string_view method, int argument);
  bool Call(std::string_view method, bool argument);
  // Whether Call would find a method of that name taking no argument, an int or a bool
  // (UI bindings check theirs before they are used).
  bool HasMethod(std::string_view method) const { return Registered(invokables_, method); }
  bool HasIntHandler(std::string_view method) const { return Registered(intHandlers_, method); }
  bool HasBoolHandler(std::string_view method) const { return Registered(boolHandlers_, method); }

 protected:
  // Methods callable by name: parameterless ones for Invoke and button bindings, int and bool
  // ones for bindings that pass a value (a star's number, a toggle's state).
  template <class C>
  void RegisterInvoke(std::string name, void (C::*method)()) {
    C* self = static_cast<C*>(this);
    invokables_.emplace_back(std::move(name), [self, method] { (self->*method)(); });
  }
  template <class C>
  void RegisterHandler(std::string name, void (C::*method)(int)) {
    C* self = static_cast<C*>(this);
    intHandlers_.emplace_back(std::move(name), [self, method](int v) { (self->*method)(v); });
  }
  template <class C>
  void RegisterHandler(std::string name, void (C::*method)(bool)) {
    C* self = static_cast<C*>(this);
    boolHandlers_.emplace_back(std::move(name), [self, method](bool v) { (self->*method)(v); });
  }

 private:
  template <class Table>
  static bool Registered(const Table& table, std::string_view name) {
    for (const auto& entry : table)
      if (entry.first == name) return true;
    return false;
  }

  friend class Runtime;
  friend class GameObject;
  friend class ComponentRegistry;  // names the components it makes
  static void NoteActivityChange() { ++activityVersion_; }

  GameObject* owner_ = nullptr;
  std::string typeName_;
  std::vector<std::pair<std::string, std::function<void()>>> invokables_;
  std::vector<std::pair<std::string, std::function<void(int)>>> intHandlers_;
  std::vector<std::pair<std::string, std::function<void(bool)>>> boolHandlers_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;
  bool startQueued_ = false;
  static constexpr unsigned char kIdleUpdate = 1, kIdleLateUpdate = 2, kIdleFixedUpdate = 4, kIdleOnGUI = 8;
  unsigned char idleHooks_ = 0;
  static inline std::uint64_t activityVersion_ = 1;
};

}  // namespace ch
