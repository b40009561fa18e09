#pragma once
#include "platform/scene.h"
#include "platform/scene/Singleton.h"
#include "progress/ListItemData.h"
#include "progress/TypeItem.h"

namespace ch {

class ItemInShop;
class PreviewModel;

// The controller of the cosmetics shop: builds one tile per item, one tile a frame, keeps track
// of the tile equipped last during this visit for each kind, and dresses the preview character.
class ItemShopManager : public Component, public Singleton<ItemShopManager> {
 public:
  ObjectTemplate* itemTemplate = nullptr;  // one tile, carrying an ItemInShop
  Ref<GameObject> contentHats;
  Ref<GameObject> contentSkins;
  Ref<GameObject> contentPets;
  Ref<ItemInShop> currentHat;
  Ref<ItemInShop> currentSkin;
  Ref<ItemInShop> currentPet;
  Ref<PreviewModel> previewModel;

  ItemShopManager();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void ReadFields(FieldReader& fields) override;

  Sequence InitItem();

  // Equip the tile's item on the preview and track the tile; with no tile, show id 0.
  void ChangeHat(ItemInShop* tile);
  void ChangeSkin(ItemInShop* tile);
  void ChangePet(ItemInShop* tile);
  // Put the tile's item on the preview only.
  void PreviewHats(ItemInShop* tile);
  void PreviewSkin(ItemInShop* tile);
  void PreviewPet(ItemInShop* tile);

  // Back to the level being played.
  void OnClickBack();

 private:
  // False, after one message, when the template gives no tile.
  bool AddTile(const std::shared_ptr<ItemData>& record, TypeItem type, GameObject& content);
  // Dresses the preview with `load`; a tile given becomes the tracked one of its kind.
  void Change(Ref<ItemInShop>& tracked, ItemInShop* tile, void (PreviewModel::*load)(int));
  static void Track(Ref<ItemInShop>& tracked, ItemInShop& tile);
};

}  // namespace ch
