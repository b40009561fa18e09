/*
 * Looks up a material's colours and textures by property name, answering white or null for one
 * that is not set, and makes new or copied materials.
 */
#include "platform/rendering.h"

namespace ch {

Color Material::GetColor(const std::string& property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? Color::White() : it->second;
}

Texture* Material::GetTexture(const std::string& property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

std::unique_ptr<Material> Material::Copy() const {
  auto copy = std::make_unique<Material>();
  copy->name = name;
  copy->surface = surface;
  // Colours become the copy's own, while textures are shared as pointers. A field added to
  // Material has to be copied here as well.
  copy->colors_ = colors_;
  copy->textures_ = textures_;
  return copy;
}

std::unique_ptr<Material> Material::Create(std::string name) {
  auto m = std::make_unique<Material>();
  m->name = std::move(name);
  return m;
}

}  // namespace ch
