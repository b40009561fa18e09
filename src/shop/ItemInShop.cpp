#include "shop/ItemInShop.h"

#include <string>

#include "progress/GameManager.h"
#include "progress/StoredRange.h"
#include "services/AdManager.h"
#include "shop/ItemShopManager.h"

namespace ch {

CH_REGISTER_COMPONENT(ItemInShop);

ItemInShop::ItemInShop() {
  RegisterInvoke("OnClickBuy", &ItemInShop::OnClickBuy);
  RegisterInvoke("OnClickAds", &ItemInShop::OnClickAds);
  RegisterInvoke("OnClickEquip", &ItemInShop::OnClickEquip);
  RegisterInvoke("OnClickRemove", &ItemInShop::OnClickRemove);
  RegisterInvoke("OnClickReview", &ItemInShop::OnClickReview);
}

void ItemInShop::ReadFields(FieldReader& fields) {
  fields("buyGroup", buyGroup);
  fields("useGroup", useGroup);
  fields("txtPrice", txtPrice);
  fields("txtNumAd", txtNumAd);
  fields("icon", icon);
  fields("adsButton", adsButton);
  fields("equipButton", equipButton);
  fields("removeButton", removeButton);
}

void ItemInShop::SetState(std::shared_ptr<ItemData> _item, TypeItem _type) {
  item = std::move(_item);
  type = _type;
  txtPrice->text = std::to_string(item->price);
  icon->sprite = GameManager::Instance->GetSprite(item->name, type);
  UpdateUI();
}

void ItemInShop::UpdateUI() {
  txtNumAd->text = std::to_string(item->numAds);
  buyGroup->SetActive(!item->unlocked);
  useGroup->SetActive(item->unlocked);
  adsButton->interactable = AdManager::Instance->HasReward();
}

void ItemInShop::OnClickBuy() {
  GameManager& game = *GameManager::Instance;
  if (game.currentMoney < item->price) return;
  game.currentMoney = kMoneyRange.Add(game.currentMoney, -static_cast<long long>(item->price));
  GetItem();
  UpdateUI();
  game.SaveInfo();
}

void ItemInShop::OnClickAds() { AdManager::Instance->ShowRewardAd(TypeReward::Item, this); }

void ItemInShop::OnClickEquip() {
  ItemShopManager& shop = *ItemShopManager::Instance;
  GameManager& game = *GameManager::Instance;
  switch (type) {
    case TypeItem::Skin:
      shop.ChangeSkin(this);
      game.currentSkin = item->id;
      break;
    case TypeItem::Pet:
      shop.ChangePet(this);
      game.currentPet = item->id;
      break;
    case TypeItem::Hat:
      shop.ChangeHat(this);
      game.currentHat = item->id;
      break;
  }
  ShowEquipped(true);
  game.SaveInfo();
}

void ItemInShop::OnClickRemove() {
  ItemShopManager& shop = *ItemShopManager::Instance;
  GameManager& game = *GameManager::Instance;
  switch (type) {
    case TypeItem::Skin:
      shop.ChangeSkin(nullptr);
      game.currentSkin = 0;
      break;
    case TypeItem::Pet:
      shop.ChangePet(nullptr);
      game.currentPet = 0;
      break;
    case TypeItem::Hat:
      shop.ChangeHat(nullptr);
      game.currentHat = 0;
      break;
  }
  ShowEquipped(false);
  game.SaveInfo();
}

// Only the preview changes: nothing is equipped or saved.
void ItemInShop::OnClickReview() {
  ItemShopManager& shop = *ItemShopManager::Instance;
  switch (type) {
    case TypeItem::Skin: shop.PreviewSkin(this); break;
    case TypeItem::Pet: shop.PreviewPet(this); break;
    case TypeItem::Hat: shop.PreviewHats(this); break;
  }
}

void ItemInShop::GetItem() {
  item->unlocked = true;
  SaveList();
}

void ItemInShop::OnWatchAdsDone() {
  item->numAds = kVideosLeftRange.Add(item->numAds, -1);
  item->numAdsWatched = kVideosWatchedRange.Add(item->numAdsWatched, 1);
  if (item->numAds <= 0) GetItem();
  else SaveList();
  UpdateUI();
}

void ItemInShop::SaveList() {
  GameManager& game = *GameManager::Instance;
  switch (type) {
    case TypeItem::Skin: game.SaveSkins(); break;
    case TypeItem::Hat: game.SaveHats(); break;
    case TypeItem::Pet: game.SavePets(); break;
  }
}

void ItemInShop::ShowEquipped(bool equipped) {
  equipButton->gameObject().SetActive(!equipped);
  removeButton->gameObject().SetActive(equipped);
}

}  // namespace ch
