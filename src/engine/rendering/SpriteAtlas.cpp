/*
 * Finds an atlas's sprites by name, giving null for an unknown one, and makes named atlases owned
 * by the caller.
 */
#include "platform/rendering.h"

namespace ch {

Sprite* SpriteAtlas::GetSprite(const std::string& spriteName) const {
  auto it = sprites_.find(spriteName);
  return it == sprites_.end() ? nullptr : it->second;
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::Create(std::string name) {
  auto a = std::make_unique<SpriteAtlas>();
  a->name = std::move(name);
  return a;
}

}  // namespace ch
