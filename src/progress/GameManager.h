#pragma once
#include <string>
#include <vector>

#include "platform/rendering.h"
#include "platform/scene.h"
#include "platform/scene/Signal.h"
#include "platform/scene/Singleton.h"
#include "progress/GameState.h"
#include "progress/ListItemData.h"
#include "progress/TypeItem.h"

namespace ch {

struct StoredRange;

// Owns the player's progress for the whole run: runs the start-up sequence of the loading
// scene, loads and stores money, level, bonus bar, bonus item, equipped items and the three
// item lists, and answers icon and texture look-ups for items.
class GameManager : public Component, public Singleton<GameManager> {
 public:
  // What the progress tells the managers and screens above it: the start-up sequence's steps
  // (the loading bar's rise, then the ads and the analytics to start) and the full bonus bar.
  static inline Signal<float> onLoadingStep;
  static inline Signal<> onStartAds;
  static inline Signal<> onStartAnalytics;
  static inline Signal<> onFullBonus;

  GameState gameState = GameState::Start;
  int currentMoney = 0;
  int processBonus = 0;
  int currentLevel = 1;
  int currentSkin = 0;
  int currentHat = 0;
  int currentPet = 0;
  std::string currentItemBonus;
  TypeItem currentTypeItem = TypeItem::Skin;

  std::vector<Texture*> listTextureSkin;  // named by skin id in decimal
  SpriteAtlas* hatsAtlas = nullptr;
  SpriteAtlas* SkinsAtlas = nullptr;
  SpriteAtlas* petsAtlas = nullptr;
  SpriteAtlas* hatsBlackAtlas = nullptr;
  SpriteAtlas* SkinsBlackAtlas = nullptr;
  SpriteAtlas* petsBlackAtlas = nullptr;

  ListItemData listHat;
  ListItemData listSkin;
  ListItemData listPet;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void ReadFields(FieldReader& fields) override;

  void LoadData();
  void LoadDataFromMainData();
  void SaveInfo();
  void SaveHats();
  void SaveSkins();
  void SavePets();
  void GetMoney(int _money);
  void GetProcessBonus(int _percent);
  void GetBonus();
  void GetRandomBonusReward();
  void UnlockItemBonus();
  // One rewarded video watched towards a locked item: counts it down, unlocks the item when no
  // video is left to watch, and saves its list. True when this video unlocked it.
  bool CreditWatchedAd(ItemData& item, TypeItem type);
  Sprite* GetSprite(const std::string& _name, TypeItem _type) const;
  Sprite* GetSpriteBlack(const std::string& _name, TypeItem _type) const;
  Texture* GetTexture(int _index) const;
  void StartGame();

 private:
  Sequence StartUpSequence();
  void LoadCatalogue();
  void StartAds();
  void StartAnalytics();
  void LoadCurrentLevel();
  void RaiseLoadingBar();
  void LoadProgress();
  static int LoadInt(const char* key, int fallback);
  static int LoadCount(const char* key, int fallback, const StoredRange& range);
  static std::string LoadText(const char* key);
  static void LoadList(const char* key, ListItemData& list);
  static void MergeCatalogue(const ListItemData& catalogue, ListItemData& saved);
  static void SaveList(const char* key, const ListItemData& list);
  void SaveListOf(TypeItem type);
  ListItemData* ListOf(TypeItem type);
  std::vector<std::shared_ptr<ItemData>> BonusCandidates() const;
  TypeItem KindOf(const std::shared_ptr<ItemData>& record) const;
  static Sprite* FromAtlas(const std::string& name, TypeItem type, const SpriteAtlas* skins, const SpriteAtlas* hats,
                           const SpriteAtlas* pets);
};

}  // namespace ch
