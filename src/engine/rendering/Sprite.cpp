/*
 * Makes a sprite with the given name, owned by the caller.
 */
#include "platform/rendering.h"

namespace ch {

std::unique_ptr<Sprite> Sprite::Create(std::string name) {
  auto s = std::make_unique<Sprite>();
  s->name = std::move(name);
  return s;
}

}  // namespace ch
