#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace ch {

class Component;

// A scene object: a name, a tag, a layer, an active flag, a transform and its components.
// Created and destroyed only through the runtime.
class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  std::string tag;
  int layer = 0;

  ObjectId id() const { return id_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_ && !destroyed_; }
  // Runs OnEnable/OnDisable (and a first Awake) on every component whose hierarchy state changes.
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }
  bool destroyed() const { return destroyed_; }
  bool keptAcrossLoads() const { return keptAcrossLoads_; }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const;
  template <class T>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(std::make_unique<T>()));
  }
  // Takes the component; it is awoken at once when the object is active (inside an Awake or
  // OnEnable of the same object, right after the hooks running now).
  Component* AddComponent(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // The first active object of this name in the loaded scenes, or nullptr.
  static GameObject* Find(std::string_view name);

 private:
  friend class Runtime;
  friend class Transform;  // re-parenting changes the hierarchy state
  GameObject();
  // Recomputes the cached hierarchy state below this object and runs the hooks that follow.
  void RefreshActivation();


  ObjectId id_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set when the runtime wakes the object
  bool destroyed_ = false;
  bool released_ = false;    // its last hooks have run; freed at the end of the flush
  bool refreshing_ = false;  // RefreshActivation is going through the components
  bool keptAcrossLoads_ = false;
};

template <class T>
T* GameObject::GetComponentInChildren() const {
  if (T* own = GetComponent<T>()) return own;
  for (int i = 0; i < transform_.childCount(); ++i)
    if (T* found = transform_.GetChild(i)->gameObject().template GetComponentInChildren<T>()) return found;
  return nullptr;
}

}  // namespace ch
