/*
 * Makes components from their registered names. The registry is built on first use, so
 * registrations running during static initialisation find it ready in whatever order they come.
 */
#include "platform/scene/ComponentRegistry.h"

#include "platform/scene/Component.h"

namespace ch {

ComponentRegistry& ComponentRegistry::Get() {
  static ComponentRegistry registry;
  return registry;
}

bool ComponentRegistry::Register(std::string name, Factory factory) {
  // The first registration of a name wins: a repeat leaves it in place and returns false.
  return factories_.emplace(std::move(name), std::move(factory)).second;
}

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view name) const {
  auto it = factories_.find(name);
  // An unknown name gives null, which the caller must check.
  if (it == factories_.end()) return nullptr;
  std::unique_ptr<Component> component = it->second();
  component->typeName_ = it->first;
  return component;
}

bool ComponentRegistry::Has(std::string_view name) const { return factories_.find(name) != factories_.end(); }

}  // namespace ch
