/*
 * Makes a mesh with the given name, owned by the caller.
 */
#include "platform/rendering.h"

namespace ch {

std::unique_ptr<Mesh> Mesh::Create(std::string name) {
  auto mesh = std::make_unique<Mesh>();
  mesh->name = std::move(name);
  return mesh;
}

}  // namespace ch
