#include "platform/scene/GameObject.h"

#include <utility>

#include "platform/scene/Component.h"
#include "platform/scene/Log.h"
#include "platform/scene/Runtime.h"

namespace ch {

GameObject::GameObject() : transform_(*this) {}
GameObject::~GameObject() = default;

ObjectId IdOf(const GameObject* object) { return object->id(); }
ObjectId IdOf(const Component* component) { return component->gameObject().id(); }

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActivation();
}

void GameObject::RefreshActivation() {
  if (Runtime::Get().building()) return;  // a file being built wakes all at once when it is done
  const Transform* parent = transform_.parent();
  bool now = activeSelf_ && !destroyed_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    Component::NoteActivityChange();
    // By index: a hook may add a component, which this loop then wakes in its turn.
    const bool outer = std::exchange(refreshing_, true);
    for (std::size_t i = 0; i < components_.size() && !destroyed_; ++i) {
      Component* c = components_[i].get();
      if (!c->enabled_) continue;
      if (now) {
        Runtime::Get().Awaken(c);
      } else if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
    }
    refreshing_ = outer;
  }
  // A hook may move a child away, which shifts the later ones down: the place is then visited again.
  for (int i = 0; i < transform_.childCount(); ++i) {
    Transform* child = transform_.GetChild(i);
    child->gameObject().RefreshActivation();
    if (transform_.GetChild(i) != child) --i;
  }
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->owner_ = this;
  components_.push_back(std::move(component));
  Runtime::Get().AdoptComponent(c);
  if (destroyed_) {
    Log::Error("AddComponent on '", name, "', which is being destroyed: the component would never run; ",
               "add components in Start, or with Invoke, while the object lives");
  } else if (activeInHierarchy() && !refreshing_) {
    Runtime::Get().Awaken(c);
  }
  return c;
}

GameObject* GameObject::Find(std::string_view name) { return Runtime::Get().Find(name); }

}  // namespace ch
