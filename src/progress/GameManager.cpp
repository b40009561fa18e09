/*
 * Runs the game's start-up and holds the player's progress in memory, with Prefs as its store.
 * Start() launches a timed sequence that loads and merges the item lists, signals ads and
 * analytics to start, and ends by loading the scene of the current level. Loading replaces values
 * it cannot use; later changes go into the fields first and then to the store. Progress numbers
 * and item lists are saved separately, SaveInfo() for the former and SaveList() for the latter, so
 * a changed item needs its own list saved.
 */
#include "progress/GameManager.h"

#include <algorithm>

#include "platform/json.h"
#include "platform/prefs.h"
#include "progress/Constant.h"
#include "progress/DamagedPrefs.h"
#include "progress/ItemDataManager.h"
#include "progress/StoredRange.h"

namespace ch {

CH_REGISTER_COMPONENT(GameManager);

namespace {
constexpr int kTargetFrameRate = 300;
constexpr float kLoadingStep = 0.2f;
// Made once at start: two of these keys are too long for a string's inline room, and a save
// after each level must not allocate them.
const std::string kItemBonusKey = Constant::KEY_CURRENT_ITEM_BONUS;
const std::string kItemBonusTypeKey = Constant::KEY_CURRENT__TYPE_ITEM_BONUS;

bool Holds(const ListItemData& list, const std::shared_ptr<ItemData>& record) {
  return std::find(list.data.begin(), list.data.end(), record) != list.data.end();
}

const char* ListKeyOf(TypeItem type) {
  switch (type) {
    case TypeItem::Skin: return Constant::KEY_SAVE_SKIN;
    case TypeItem::Hat: return Constant::KEY_SAVE_HAT;
    case TypeItem::Pet: return Constant::KEY_SAVE_PET;
  }
  return "";
}
}  // namespace

void GameManager::Awake() { TakeInstance(); }

void GameManager::Start() {
  // A copy for which IsInstance() is false must not run the sequence, or it would reload the data
  // and switch to the level scene again.
  if (IsInstance()) StartSequence(StartUpSequence());
}

void GameManager::OnDestroy() { ReleaseInstance(); }

void GameManager::ReadFields(FieldReader& fields) {
  fields("listTextureSkin", listTextureSkin);
  fields("hatsAtlas", hatsAtlas);
  fields("SkinsAtlas", SkinsAtlas);
  fields("petsAtlas", petsAtlas);
  fields("hatsBlackAtlas", hatsBlackAtlas);
  fields("SkinsBlackAtlas", SkinsBlackAtlas);
  fields("petsBlackAtlas", petsBlackAtlas);
}

// Four waits of 0.6 and four bar steps of 0.2 add up to 2.4 and 0.8. The level comes last because
// its scene name is built from the currentLevel that LoadData() reads.
Sequence GameManager::StartUpSequence() {
  const WaitSeconds wait{0.6f};
  Application::SetTargetFrameRate(kTargetFrameRate);
  LoadCatalogue();
  co_await wait;
  RaiseLoadingBar();
  // LoadCatalogue() has already led to one LoadData(). The repeat reads back what that one stored
  // and arrives at the same counts, because the merge works from the catalogue and the videos
  // watched, not from the previous result.
  LoadData();
  co_await wait;
  RaiseLoadingBar();
  StartAds();
  co_await wait;
  RaiseLoadingBar();
  StartAnalytics();
  co_await wait;
  RaiseLoadingBar();
  LoadCurrentLevel();
}

// A manager missing from the scene is reported and its step skipped, so the level still loads.
void GameManager::LoadCatalogue() {
  if (ItemDataManager* catalogue = ItemDataManager::Instance.get()) {
    catalogue->LoadData();
    return;
  }
  Log::Error("start-up: the scene has no ItemDataManager; the saved item lists are used as they are");
  LoadData();
}

void GameManager::StartAds() {
  // A false result from Raise() is taken to mean that nothing in the scene answered the signal.
  if (!onStartAds.Raise()) Log::Error("start-up: the scene has no AdManager; no rewarded videos this run");
}

void GameManager::StartAnalytics() {
  if (!onStartAnalytics.Raise()) Log::Error("start-up: the scene has no AnalyticsManager; analytics stay off this run");
}

void GameManager::LoadCurrentLevel() {
  // After the last level the game starts over: 41 becomes 1. The new number reaches the store with
  // the next SaveInfo().
  if (currentLevel > Constant::MAX_LEVEL) currentLevel = 1;
  Runtime::Get().LoadScene("Level_" + std::to_string(currentLevel));
}

void GameManager::RaiseLoadingBar() { onLoadingStep.Raise(kLoadingStep); }

// The order matters. Drawing a bonus item ends in SaveInfo(), which would store default values if
// the progress were not loaded yet, and the draw needs merged lists because it picks by videos
// still to watch. Saving last writes the merged lists back.
void GameManager::LoadData() {
  LoadProgress();
  LoadList(Constant::KEY_SAVE_HAT, listHat);
  LoadList(Constant::KEY_SAVE_SKIN, listSkin);
  LoadList(Constant::KEY_SAVE_PET, listPet);
  LoadDataFromMainData();
  if (currentItemBonus.empty()) GetRandomBonusReward();
  SaveHats();
  SavePets();
  SaveSkins();
}

void GameManager::LoadProgress() {
  currentMoney = LoadCount(Constant::KEY_MONEY, 0, kMoneyRange);
  processBonus = LoadCount(Constant::KEY_BONUS, 0, kBonusRange);
  currentLevel = LoadCount(Constant::KEY_LEVEL, 1, kLevelRange);
  currentHat = LoadInt(Constant::KEY_HAT, 0);
  currentSkin = LoadInt(Constant::KEY_SKIN, 0);
  currentPet = LoadInt(Constant::KEY_PET, 0);
  currentItemBonus = LoadText(Constant::KEY_CURRENT_ITEM_BONUS);
  int type = LoadInt(Constant::KEY_CURRENT__TYPE_ITEM_BONUS, 0);
  // Checked before the cast because ListOf() has a list for the three kinds only. The test relies
  // on Skin being the lowest kind and Pet the highest; a kind added outside those ends would be
  // reset on every load.
  if (type < static_cast<int>(TypeItem::Skin) || type > static_cast<int>(TypeItem::Pet)) {
    DamagedPrefs::Replace(Constant::KEY_CURRENT__TYPE_ITEM_BONUS, "is not an item kind", 0);
    type = 0;
  }
  currentTypeItem = static_cast<TypeItem>(type);
}

int GameManager::LoadInt(const char* key, int fallback) {
  Prefs& prefs = Prefs::Get();
  // Text is replaced in the store first, so the read below finds the fallback there. A missing key
  // also yields the fallback, but nothing is written for it.
  if (prefs.HasKey(key) && !prefs.IsInt(key)) DamagedPrefs::Replace(key, "is text, not a number", fallback);
  return prefs.GetInt(key, fallback);
}

// A count outside its range is kept aside and the nearest sound value used and stored.
int GameManager::LoadCount(const char* key, int fallback, const StoredRange& range) {
  const int value = LoadInt(key, fallback);
  if (range.Holds(value)) return value;
  const int nearest = range.Nearest(value);
  DamagedPrefs::Replace(key, "is " + std::to_string(value) + ", outside " + range.Describe(), nearest);
  return nearest;
}

std::string GameManager::LoadText(const char* key) {
  Prefs& prefs = Prefs::Get();
  if (prefs.IsInt(key)) DamagedPrefs::Replace(key, "is a number, not text", std::string());
  return prefs.GetString(key, "");
}

// A list that cannot be read is kept aside and left empty, so the merge gives the player the
// catalogue of that kind; the store is rewritten from it right after the merge.
void GameManager::LoadList(const char* key, ListItemData& list) {
  list = ListItemData{};
  Prefs& prefs = Prefs::Get();
  if (!prefs.HasKey(key)) return;
  if (prefs.IsInt(key)) {
    DamagedPrefs::KeepAside(key, "is a number, not an item list; the catalogue is used for this kind");
    return;
  }
  // Parsed into a local list, so a failure halfway cannot leave some of the records in the
  // player's list.
  ListItemData parsed;
  std::string error;
  if (!FromJson(prefs.GetString(key), parsed, error)) {
    DamagedPrefs::KeepAside(key, "is not a readable item list (" + error + "); the catalogue is used for this kind");
    return;
  }
  const std::string outside = StoredRange::HoldItemCounts(parsed, kVideosWatchedRange);
  if (!outside.empty()) DamagedPrefs::KeepAside(key, "holds " + outside + "; the nearest sound values are used");
  list = std::move(parsed);
}

void GameManager::LoadDataFromMainData() {
  ItemDataManager* catalogue = ItemDataManager::Instance.get();
  if (!catalogue) return;
  MergeCatalogue(catalogue->listHat, listHat);
  MergeCatalogue(catalogue->listSkin, listSkin);
  MergeCatalogue(catalogue->listPet, listPet);
}

// By position: new catalogue items reach a saved list only at its end. Prices follow the
// catalogue, and the videos still to watch are the catalogue's count less those watched.
void GameManager::MergeCatalogue(const ListItemData& catalogue, ListItemData& saved) {
  for (std::size_t i = 0; i < catalogue.data.size(); ++i) {
    // Each append makes the saved list one longer, so the next i meets its end again: with 10
    // saved and 12 in the catalogue, positions 10 and 11 are both added. Saved items beyond the
    // catalogue's end are left alone. Reordering a catalogue would give items each other's prices
    // and video counts.
    if (i == saved.data.size()) {
      saved.data.push_back(catalogue.data[i]);
      continue;
    }
    ItemData& record = *saved.data[i];
    record.price = catalogue.data[i]->price;
    // A catalogue count of 5 with 2 watched leaves 3. The count is widened before it is negated,
    // so that even the smallest int cannot overflow.
    record.numAds = kVideosLeftRange.Add(catalogue.data[i]->numAds, -static_cast<long long>(record.numAdsWatched));
  }
}

void GameManager::SaveInfo() {
  Prefs& prefs = Prefs::Get();
  prefs.SetInt(Constant::KEY_MONEY, currentMoney);
  prefs.SetInt(Constant::KEY_LEVEL, currentLevel);
  prefs.SetInt(Constant::KEY_BONUS, processBonus);
  prefs.SetString(kItemBonusKey, currentItemBonus);
  prefs.SetInt(kItemBonusTypeKey, static_cast<int>(currentTypeItem));
  prefs.SetInt(Constant::KEY_HAT, currentHat);
  prefs.SetInt(Constant::KEY_SKIN, currentSkin);
  prefs.SetInt(Constant::KEY_PET, currentPet);
  prefs.Flush();
}

void GameManager::SaveHats() { SaveList(Constant::KEY_SAVE_HAT, listHat); }
void GameManager::SaveSkins() { SaveList(Constant::KEY_SAVE_SKIN, listSkin); }
void GameManager::SavePets() { SaveList(Constant::KEY_SAVE_PET, listPet); }

void GameManager::SaveList(const char* key, const ListItemData& list) {
  Prefs::Get().SetString(key, ToJson(list));
  Prefs::Get().Flush();
}

void GameManager::SaveListOf(TypeItem type) {
  switch (type) {
    case TypeItem::Skin: SaveSkins(); break;
    case TypeItem::Hat: SaveHats(); break;
    case TypeItem::Pet: SavePets(); break;
  }
}

bool GameManager::CreditWatchedAd(ItemData& item, TypeItem type) {
  item.numAds = kVideosLeftRange.Add(item.numAds, -1);
  // The watched count must be kept as well, because the next load works out numAds from it;
  // without it a restart would ask for all the videos again.
  item.numAdsWatched = kVideosWatchedRange.Add(item.numAdsWatched, 1);
  // Taken before the flag is set below, or it would always be false. An item with 1 video left
  // goes to 0 and returns true; a further call for it returns false.
  const bool unlocks = item.numAds <= 0 && !item.unlocked;
  if (item.numAds <= 0) item.unlocked = true;
  SaveListOf(type);
  return unlocks;
}

ListItemData* GameManager::ListOf(TypeItem type) {
  switch (type) {
    case TypeItem::Skin: return &listSkin;
    case TypeItem::Hat: return &listHat;
    case TypeItem::Pet: return &listPet;
  }
  return nullptr;
}

// Adds to the money and saves at once; a negative amount takes money away.
void GameManager::GetMoney(int _money) {
  currentMoney = kMoneyRange.Add(currentMoney, _money);
  SaveInfo();
}

void GameManager::GetProcessBonus(int _percent) {
  processBonus = kBonusRange.Add(processBonus, _percent);
  // Whatever goes past 100 is dropped: 90 plus 20 restarts the bar at 0, not 10. Saving comes
  // after GetBonus(), so the emptied bar is what gets stored.
  if (processBonus >= 100) GetBonus();
  SaveInfo();
}

void GameManager::GetBonus() {
  // Emptied before the signal, so listeners already see the new bar. Nothing is saved here; that
  // is left to the caller.
  processBonus = 0;
  onFullBonus.Raise();
}

void GameManager::GetRandomBonusReward() {
  std::vector<std::shared_ptr<ItemData>> candidates = BonusCandidates();
  if (candidates.empty()) {
    Log::Info("no locked one-video item is left; the bonus item stays \"", currentItemBonus, "\"");
  } else {
    // The index must stay below the size, 0 to 2 for three candidates, so this relies on Range()
    // leaving out its upper end.
    const std::shared_ptr<ItemData>& drawn = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    currentItemBonus = drawn->name;
    currentTypeItem = KindOf(drawn);
  }
  SaveInfo();
}

// Gathers locked items exactly one video short of unlocking, so an item that costs 3 videos joins
// after two are watched. The pointers are shared with the lists, which KindOf() needs to find a
// record again.
std::vector<std::shared_ptr<ItemData>> GameManager::BonusCandidates() const {
  std::vector<std::shared_ptr<ItemData>> candidates;
  for (const ListItemData* list : {&listHat, &listSkin, &listPet})
    for (const auto& record : list->data)
      if (!record->unlocked && record->numAds == 1) candidates.push_back(record);
  return candidates;
}

// By identity, not by name: two kinds may well have items of the same name.
TypeItem GameManager::KindOf(const std::shared_ptr<ItemData>& record) const {
  if (Holds(listSkin, record)) return TypeItem::Skin;
  if (Holds(listHat, record)) return TypeItem::Hat;
  // Pet is what remains after the other two, which holds only for records taken from the three
  // lists.
  return TypeItem::Pet;
}

// Unlocks the first item of the current kind with the bonus name, and draws no successor.
// GetRandomBonusReward() has to come afterwards, or the newly drawn item would be unlocked
// instead.
void GameManager::UnlockItemBonus() {
  ListItemData* list = ListOf(currentTypeItem);
  auto match = std::find_if(list->data.begin(), list->data.end(),
                            [&](const auto& record) { return record->name == currentItemBonus; });
  if (match == list->data.end()) {
    Log::Warning("bonus item \"", currentItemBonus, "\" is not in ", ListKeyOf(currentTypeItem), "; nothing unlocked");
    return;
  }
  (*match)->unlocked = true;
  SaveListOf(currentTypeItem);
}

Sprite* GameManager::GetSprite(const std::string& _name, TypeItem _type) const {
  return FromAtlas(_name, _type, SkinsAtlas, hatsAtlas, petsAtlas);
}

Sprite* GameManager::GetSpriteBlack(const std::string& _name, TypeItem _type) const {
  return FromAtlas(_name, _type, SkinsBlackAtlas, hatsBlackAtlas, petsBlackAtlas);
}

Sprite* GameManager::FromAtlas(const std::string& name, TypeItem type, const SpriteAtlas* skins,
                               const SpriteAtlas* hats, const SpriteAtlas* pets) {
  const SpriteAtlas* atlas = nullptr;
  switch (type) {
    case TypeItem::Skin: atlas = skins; break;
    case TypeItem::Hat: atlas = hats; break;
    case TypeItem::Pet: atlas = pets; break;
  }
  // An atlas that was not set gives null, so callers must expect a missing icon.
  return atlas ? atlas->GetSprite(name) : nullptr;
}

// Finds the texture by its name, not by its place in the list: 7 gives the one named "7" wherever
// it stands, or null if there is none.
Texture* GameManager::GetTexture(int _index) const {
  const std::string name = std::to_string(_index);
  for (Texture* texture : listTextureSkin)
    if (texture && texture->name == name) return texture;
  return nullptr;
}

void GameManager::StartGame() {
  gameState = GameState::Running;
  Log::Info("level ", currentLevel, " running");
}

}  // namespace ch
