/*
 * Makes a texture with the given name, owned by the caller.
 */
#include "platform/rendering.h"

namespace ch {

std::unique_ptr<Texture> Texture::Create(std::string name) {
  auto t = std::make_unique<Texture>();
  t->name = std::move(name);
  return t;
}

}  // namespace ch
