#include "progress/ItemDataManager.h"

#include "platform/json.h"
#include "progress/GameManager.h"
#include "progress/StoredRange.h"

namespace ch {

CH_REGISTER_COMPONENT(ItemDataManager);

void ItemDataManager::Awake() { TakeInstance(); }

void ItemDataManager::ReadFields(FieldReader& fields) {
  fields("hatData", hatData);
  fields("skinData", skinData);
  fields("petData", petData);
}

void ItemDataManager::LoadData() {
  listHat = ParseCatalogue(hatData);
  listSkin = ParseCatalogue(skinData);
  listPet = ParseCatalogue(petData);
  GameManager::Instance->LoadData();
}

// A broken catalogue leaves its kind empty: the merge then adds and reprices nothing, so the
// player's saved list of that kind stays exactly as it was.
ListItemData ItemDataManager::ParseCatalogue(const TextAsset* text) {
  ListItemData list;
  if (!text || !text->found) {
    Log::Error("item catalogue ", text ? text->name : std::string("(none set)"), ": file not found");
    return list;
  }
  std::string error;
  if (!FromJson(text->text, list, error)) {
    Log::Error("item catalogue ", text->name, ": ", error);
    return ListItemData{};
  }
  const std::string outside = StoredRange::HoldItemCounts(list, kCatalogueWatchedRange);
  if (!outside.empty()) Log::Error("item catalogue ", text->name, ": ", outside, "; the nearest sound value is used");
  return list;
}

}  // namespace ch
