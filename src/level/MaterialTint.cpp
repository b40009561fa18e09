/*
 * Copies shared materials, hands each copy to the renderer through Own and installs it in place of
 * the original. CopyAll keeps the slot order, so index 1 of its result is slot 1 of the renderer.
 */
#include "level/MaterialTint.h"

namespace ch {

std::vector<Material*> MaterialTint::CopyAll(Renderer& renderer) {
  std::vector<Material*> copies;
  copies.reserve(renderer.sharedMaterials().size());
  for (const Material* shared : renderer.sharedMaterials()) copies.push_back(renderer.Own(shared->Copy()));
  renderer.SetSharedMaterials(copies);
  return copies;
}

void MaterialTint::TintFirstOfAll(Renderer& renderer, Color color) {
  std::vector<Material*> copies = CopyAll(renderer);
  if (!copies.empty()) copies[0]->SetColor(Material::kColor, color);
}

void MaterialTint::TintSingle(Renderer& renderer, Color color) {
  const Material* shared = renderer.sharedMaterial();
  // A renderer without a material stays as it is.
  if (!shared) return;
  Material* copy = renderer.Own(shared->Copy());
  copy->SetColor(Material::kColor, color);
  renderer.SetSharedMaterial(copy);
}

}  // namespace ch
