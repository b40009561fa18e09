#pragma once
#include <memory>

#include "platform/scene.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "progress/ItemData.h"
#include "progress/TypeItem.h"
#include "services/AdRewardTarget.h"

namespace ch {

// One tile of the cosmetics shop: a locked item offers buying with money and unlocking by
// rewarded videos (buyGroup); an unlocked one offers equipping and taking off (useGroup). Any
// item can be tried on the preview character. Every change is saved at once.
class ItemInShop : public AdRewardTarget {
 public:
  Ref<GameObject> buyGroup;
  Ref<GameObject> useGroup;
  Ref<Text> txtPrice;
  Ref<Text> txtNumAd;
  Ref<Image> icon;
  Ref<Button> adsButton;
  Ref<Button> equipButton;
  Ref<Button> removeButton;
  Ref<GameObject> note;  // optional: a short note over the tile ("not enough coins", "Unlocked!")
  Ref<Text> txtNote;     // its text
  std::shared_ptr<ItemData> item;  // the very record of GameManager's list
  TypeItem type = TypeItem::Skin;

  ItemInShop();
  void ReadFields(FieldReader& fields) override;

  // Binds the tile to an item and draws it. The equip and remove buttons keep the visibility
  // they have in the tile template.
  void SetState(std::shared_ptr<ItemData> _item, TypeItem _type);
  void UpdateUI();

  void OnClickBuy();
  void OnClickAds();
  void OnClickEquip();
  void OnClickRemove();
  void OnClickReview();

  // Unlocks the item and saves its list.
  void GetItem();
  // A video this tile asked for has paid out.
  void OnWatchAdsDone() override;
  std::shared_ptr<ItemData> RewardRecord() const override { return item; }
  TypeItem RewardKind() const override { return type; }

 private:
  void SaveList();
  // The price shakes and the note says the player cannot afford it.
  void RefusePrice();
  // The tile pops; with `unlocked` the note says so.
  void Celebrate(bool unlocked);
  void ShowNote(const char* key);
  void HideNote();

  TweenId shake_, pop_;
  void ShowEquipped(bool equipped);
};

}  // namespace ch
