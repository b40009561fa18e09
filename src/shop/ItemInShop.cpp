/*
 * Runs one shop tile: it draws an item's state and carries out buying, watching a video,
 * equipping, removing and trying on. The tile works on the shared item record, so SetState must
 * bind one before any click is handled. Purchases and videos change the record and then redraw
 * through UpdateUI, while equipping goes through ItemShopManager, which dresses the preview and
 * resets the tile equipped before.
 */
#include "shop/ItemInShop.h"

#include <string>

#include "platform/strings.h"
#include "platform/tween.h"
#include "progress/GameManager.h"
#include "progress/StoredRange.h"
#include "services/AdManager.h"
#include "shop/ItemShopManager.h"

namespace ch {

CH_REGISTER_COMPONENT(ItemInShop);

namespace {
constexpr float kShakeOffset = 14.0f;  // canvas units
constexpr float kShakeStepSeconds = 0.05f;
constexpr int kShakeSteps = 6;  // even: the price comes back to where it was
constexpr float kPopScale = 1.15f;
constexpr float kPopSeconds = 0.12f;
constexpr float kNoteSeconds = 1.5f;
}  // namespace

ItemInShop::ItemInShop() {
  // ShowNote schedules HideNote by this name, so the two strings must match.
  RegisterInvoke("HideNote", &ItemInShop::HideNote);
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
  fields.Optional("note", note);
  fields.Optional("txtNote", txtNote);
}

void ItemInShop::SetState(std::shared_ptr<ItemData> _item, TypeItem _type) {
  item = std::move(_item);
  type = _type;
  // The price is written only here, while UpdateUI rewrites the videos left, which change as
  // videos are watched.
  txtPrice->text = std::to_string(item->price);
  icon->sprite = GameManager::Instance->GetSprite(item->name, type);
  UpdateUI();
}

void ItemInShop::UpdateUI() {
  txtNumAd->text = std::to_string(item->numAds);
  buyGroup->SetActive(!item->unlocked);
  useGroup->SetActive(item->unlocked);
  // Availability is sampled at each redraw and not followed in between; ShowRewardAd checks it
  // again on the click.
  adsButton->interactable = AdManager::Instance->HasReward();
}

void ItemInShop::OnClickBuy() {
  GameManager& game = *GameManager::Instance;
  // A price equal to the money held is affordable: 300 coins buy an item costing 300 and leave 0.
  if (game.currentMoney < item->price) {
    RefusePrice();
    return;
  }
  // The price is widened before it is negated, and the result stays within kMoneyRange: 500 coins
  // less a price of 300 leaves 200.
  game.currentMoney = kMoneyRange.Add(game.currentMoney, -static_cast<long long>(item->price));
  GetItem();
  UpdateUI();
  game.SaveInfo();
}

// Passing the tile lets the payout come back to OnWatchAdsDone.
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
  // Must follow the Change call: that shows the equip button of the tile tracked before, which can
  // be this very tile, and would undo the switch if it ran last.
  ShowEquipped(true);
  game.SaveInfo();
}

// Id 0 stands for nothing equipped, both in the saved choice and on the preview. The shop goes on
// tracking this tile, so equipping another one resets its buttons once more, which changes
// nothing.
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
  // The crediting works on the shared record, so UpdateUI must come after it to show the new count
  // and the right button group.
  const bool unlocked = GameManager::Instance->CreditWatchedAd(*item, type);
  UpdateUI();
  Celebrate(unlocked);
}

void ItemInShop::RefusePrice() {
  Transform& price = txtPrice->transform();
  // A shake begun during another would take the shifted position as its start. With the price at x
  // 100, a click while it stands at 107 would leave it at 107 for good.
  if (!Tween::IsActive(shake_)) {
    shake_ = Tween::MoveLocalX(price, price.localPosition().x + kShakeOffset, kShakeStepSeconds)
                 .SetLoops(kShakeSteps, LoopType::Yoyo)
                 .id();
  }
  ShowNote("not_enough_coins");
}

void ItemInShop::Celebrate(bool unlocked) {
  Transform& tile = transform();
  // The same guard for the size: a pop started at scale 1.1 would return to 1.1 and the tile would
  // grow with each payout. Two loops go up to 1.15 times the size and back.
  if (!Tween::IsActive(pop_)) {
    const Vec3 size = tile.localScale();
    pop_ = Tween::Scale(tile, size * kPopScale, kPopSeconds).SetLoops(2, LoopType::Yoyo).id();
  }
  if (unlocked) ShowNote("unlocked");
}

void ItemInShop::ShowNote(const char* key) {
  // Both parts are optional in the template; without either one the tile works on and shows no
  // note.
  if (!note || !txtNote) return;
  txtNote->text = Strings::Get(key);
  note->SetActive(true);
  // Drops the pending hide, so that a new note gets its full time: shown at 0 s and again at 1 s,
  // it goes at 2.5 s and not at 1.5 s.
  CancelInvoke();
  Invoke("HideNote", kNoteSeconds);
}

void ItemInShop::HideNote() {
  if (note) note->SetActive(false);
}

// Each kind has its own stored list, so only the one holding this item is written.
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
