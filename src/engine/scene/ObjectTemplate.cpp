/*
 * Makes an object template with the given name, owned by the caller.
 */
#include "platform/scene/ObjectTemplate.h"

namespace ch {

ObjectTemplate::~ObjectTemplate() = default;

std::unique_ptr<ObjectTemplate> ObjectTemplate::Create(std::string name) {
  auto t = std::make_unique<ObjectTemplate>();
  t->name = std::move(name);
  return t;
}

}  // namespace ch
