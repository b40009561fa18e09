/*
 * Dresses the preview character by item id. A skin replaces the body's materials with fresh copies
 * carrying the item's texture, while hats and pets are ready-made objects of which Show hides the
 * last and reveals the one whose name matches. Start applies the player's stored skin and hat;
 * later calls come from the shop.
 */
#include "shop/PreviewModel.h"

#include <memory>
#include <string>

#include "progress/GameManager.h"

namespace ch {

CH_REGISTER_COMPONENT(PreviewModel);

void PreviewModel::ReadFields(FieldReader& fields) {
  fields("bodyRender", bodyRender);
  fields("listHats", listHats);
  fields("listPets", listPets);
}

void PreviewModel::Start() { LoadCurrentLayout(); }

void PreviewModel::LoadCurrentLayout() {
  LoadSkin(GameManager::Instance->currentSkin);
  LoadHat(GameManager::Instance->currentHat);
}

void PreviewModel::LoadSkin(int id) {
  Renderer& body = *bodyRender;
  std::vector<Material*> copies;
  copies.reserve(body.sharedMaterials().size());
  // The body takes ownership of each copy, so the raw pointers in the list are not freed here.
  for (const Material* shared : body.sharedMaterials()) copies.push_back(body.Own(shared->Copy()));
  // Only the first material is recoloured and textured; a body without materials is left with an
  // empty list.
  if (!copies.empty()) {
    copies[0]->SetColor(Material::kColor, Color::White());
    copies[0]->SetTexture(Material::kMainTex, GameManager::Instance->GetTexture(id));
  }
  body.SetSharedMaterials(std::move(copies));
}

// The result must be stored back, as the next call hides whatever currentHat refers to.
void PreviewModel::LoadHat(int id) { currentHat = Show(listHats, currentHat, id, "hat"); }

void PreviewModel::LoadPet(int id) { currentPet = Show(listPets, currentPet, id, "pet"); }

// A missing object shows nothing of that kind, with one line naming the id.
Ref<GameObject> PreviewModel::Show(const std::vector<Ref<GameObject>>& objects, const Ref<GameObject>& shown, int id,
                                   const char* kind) {
  // Hidden before the search, so asking for the id already worn shows the same object again, and
  // an unknown id leaves none visible.
  if (shown) shown->SetActive(false);
  const std::string name = std::to_string(id);
  for (const Ref<GameObject>& object : objects) {
    // The whole name must match: id 3 finds "3" but not "03" or "Hat3". Empty references in the
    // list are passed over.
    if (object && object->name == name) {
      object->SetActive(true);
      return object;
    }
  }
  Log::Warning("shop preview: no ", kind, " object named \"", name, "\"; none is shown");
  return nullptr;
}

}  // namespace ch
