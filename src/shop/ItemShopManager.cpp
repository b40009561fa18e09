/*
 * Fills the shop with tiles and links them to the preview character. Start runs InitItem, which
 * makes a tile from the template for each record in GameManager's lists and binds it through
 * SetState. When a tile equips or removes its item it calls back into a Change method, which loads
 * the item on the preview and, for an equip, also moves the tracked tile of that kind. Saving the
 * choice is left to the tile.
 */
#include "shop/ItemShopManager.h"

#include <string>

#include "progress/GameManager.h"
#include "shop/ItemInShop.h"
#include "shop/PreviewModel.h"

namespace ch {

CH_REGISTER_COMPONENT(ItemShopManager);

ItemShopManager::ItemShopManager() { RegisterInvoke("OnClickBack", &ItemShopManager::OnClickBack); }

void ItemShopManager::Awake() { TakeInstance(); }

void ItemShopManager::Start() {
  // Awake runs first and settles who holds the slot; a second manager builds no tiles.
  if (IsInstance()) StartSequence(InitItem());
}

void ItemShopManager::OnDestroy() { ReleaseInstance(); }

void ItemShopManager::ReadFields(FieldReader& fields) {
  fields.Require<GameManager>("GameManager");  // kept from the loading scene: what the player owns
  fields("itemTemplate", itemTemplate);
  fields("contentHats", contentHats);
  fields("contentSkins", contentSkins);
  fields("contentPets", contentPets);
  fields("previewModel", previewModel);
}

// One tile a frame, so opening the shop never stalls; the player can use the tiles already made.
// Records are taken by index: the lists are not changed in size while the shop is open, but a
// reference into them must not outlive a frame.
Sequence ItemShopManager::InitItem() {
  GameManager& game = *GameManager::Instance;
  // These references name the lists and content fields themselves, which stay in place between
  // frames; the elements are looked up afresh on each turn.
  const struct {
    ListItemData& list;
    TypeItem type;
    Ref<GameObject>& content;
  } kinds[] = {{game.listHat, TypeItem::Hat, contentHats},
               {game.listSkin, TypeItem::Skin, contentSkins},
               {game.listPet, TypeItem::Pet, contentPets}};
  for (const auto& kind : kinds) {
    for (std::size_t i = 0; i < kind.list.data.size(); ++i) {
      // The kinds share one template, so a first failure would repeat for each item; stopping here
      // keeps it to one message.
      if (!AddTile(kind.list.data[i], kind.type, *kind.content)) co_return;
      co_await NextFrame{};
    }
  }
}

bool ItemShopManager::AddTile(const std::shared_ptr<ItemData>& record, TypeItem type, GameObject& content) {
  GameObject* copy = Runtime::Get().Instantiate(*itemTemplate, &content.transform());
  // The lookup is skipped when no copy was made, so a failed copy and a missing component end in
  // the same error.
  auto* tile = copy ? copy->GetComponent<ItemInShop>() : nullptr;
  if (!tile) {
    Log::Error("shop: the tile template '", itemTemplate->name, "' has no ItemInShop on its root; no tiles are shown");
    return false;
  }
  copy->transform().SetLocalScale(Vec3(1.0f));
  tile->SetState(record, type);
  return true;
}

void ItemShopManager::Track(Ref<ItemInShop>& tracked, ItemInShop& tile) {
  // With tile A tracked and B now equipped, A gets its equip button back and loses its remove
  // button. B's own buttons are switched by B after this returns. Nothing is reset when no tile is
  // tracked or the tracked one is gone.
  if (ItemInShop* previous = tracked.get()) {
    previous->removeButton->gameObject().SetActive(false);
    previous->equipButton->gameObject().SetActive(true);
  }
  tracked = &tile;
}

void ItemShopManager::ChangeHat(ItemInShop* tile) { Change(currentHat, tile, &PreviewModel::LoadHat); }
void ItemShopManager::ChangeSkin(ItemInShop* tile) { Change(currentSkin, tile, &PreviewModel::LoadSkin); }
void ItemShopManager::ChangePet(ItemInShop* tile) { Change(currentPet, tile, &PreviewModel::LoadPet); }

void ItemShopManager::Change(Ref<ItemInShop>& tracked, ItemInShop* tile, void (PreviewModel::*load)(int)) {
  // Without a tile the tracked one stays as it is, and id 0 is loaded in place of an item's id.
  if (tile) Track(tracked, *tile);
  ((*previewModel).*load)(tile ? tile->item->id : 0);
}

// The preview methods skip Track, so a tried-on item leaves the buttons of the equipped tile
// alone. They need a real tile, unlike the Change methods.
void ItemShopManager::PreviewHats(ItemInShop* tile) { previewModel->LoadHat(tile->item->id); }
void ItemShopManager::PreviewSkin(ItemInShop* tile) { previewModel->LoadSkin(tile->item->id); }
void ItemShopManager::PreviewPet(ItemInShop* tile) { previewModel->LoadPet(tile->item->id); }

void ItemShopManager::OnClickBack() {
  // The scene name is built from the stored level: level 3 loads "Level_3".
  Runtime::Get().LoadScene("Level_" + std::to_string(GameManager::Instance->currentLevel));
  Runtime::Get().ReleaseMemory();
}

}  // namespace ch
