#pragma once
#include "platform/scene.h"
#include "platform/scene/Singleton.h"
#include "progress/ListItemData.h"

namespace ch {

// Reads the shipped item catalogue (hats, skins, pets) at start-up and hands over to
// GameManager, which merges it into the player's saved lists.
class ItemDataManager : public Component, public Singleton<ItemDataManager> {
 public:
  TextAsset* hatData = nullptr;
  TextAsset* skinData = nullptr;
  TextAsset* petData = nullptr;

  ListItemData listHat;
  ListItemData listSkin;
  ListItemData listPet;

  void Awake() override;
  void ReadFields(FieldReader& fields) override;
  // Parses the three catalogues, then GameManager::LoadData.
  void LoadData();

 private:
  static ListItemData ParseCatalogue(const TextAsset* text);
};

}  // namespace ch
