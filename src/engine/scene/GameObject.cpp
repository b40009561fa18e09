#include "platform/scene/GameObject.h"

#include "platform/scene/Component.h"
#include "platform/scene/Runtime.h"

namespace ch {

GameObject::GameObject() : transform_(*this) {}
GameObject::~GameObject() = default;

ObjectId IdOf(const GameObject* object) { return object->id(); }
ObjectId IdOf(const Component* component) { return component->gameObject().id(); }
GameObject* LookupObject(ObjectId id) { return Runtime::Exists() ? Runtime::Get().Lookup(id) : nullptr; }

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
    for (const auto& c : components_) {
      if (!c->enabled_) continue;
      if (now) {
        Runtime::Get().Awaken(c.get());
      } else if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
      if (destroyed_) break;
    }
  }
  for (int i = 0; i < transform_.childCount(); ++i) transform_.GetChild(i)->gameObject().RefreshActivation();
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->owner_ = this;
  components_.push_back(std::move(component));
  Runtime::Get().AdoptComponent(c);
  if (activeInHierarchy()) Runtime::Get().Awaken(c);
  return c;
}

GameObject* GameObject::Find(std::string_view name) { return Runtime::Get().Find(name); }

}  // namespace ch
