// The game's own screens on the headless runtime: a frame of the shop with every tile laid out
// and hit-tested, and steady frames of the level HUD with the heap allocations they make.
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/support/HeadlessHarness.h"
#include "../tests/support/KeptManagers.h"
#include "app/HeapCounter.h"
#include "level/LevelManager.h"
#include "platform/json.h"
#include "progress/GameManager.h"
#include "services/AdManager.h"
#include "shop/ItemShopManager.h"
#include "ui/FPSDisplay.h"
#include "ui/UIManager.h"

namespace ch::bench {
namespace {

// The runtime with the systems a screen needs and the loading scene's managers, which hold the
// shipped item catalogue as the player's lists.
class GameScreens {
 public:
  GameScreens() {
    test::HeadlessHarness::ForgetInstances<GameManager, AdManager>();
    platform_.Start({.settings = {CH_CONTENT_DIR, 1},
                     .screenWidth = 1080,
                     .screenHeight = 2340,
                     .prefs = true,
                     .ads = true,
                     .input = true,
                     .ui = true,
                     .tweens = true});
    game_ = test::KeepManagers<AdManager>(runtime());
    LoadList("catalogue/hats.json", game_->listHat);
    LoadList("catalogue/skins.json", game_->listSkin);
    LoadList("catalogue/pets.json", game_->listPet);
  }

  Runtime& runtime() { return *platform_.runtime; }
  UiEvents& ui() { return platform_.ui; }
  GameManager& game() { return *game_; }
  std::size_t tiles() const {
    std::size_t n = 0;
    for (const auto* list : {&game_->listHat, &game_->listSkin, &game_->listPet}) n += list->data.size();
    return n;
  }
  void Frame() { platform_.Frame(); }
  void Frames(int n) { platform_.Frames(n); }

 private:
  static void LoadList(const std::string& file, ListItemData& list) {
    std::string error;
    if (!FromJson(AssetStore::Get().Find<TextAsset>(file)->text, list, error)) Log::Error(file, ": ", error);
  }

  test::HeadlessHarness platform_;
  GameManager* game_ = nullptr;
};

// All three lists shown at once, so every tile of the catalogue is laid out and under the
// pointer test; the press lands on the first hat's buy or equip area.
void BM_GameUiShopFrameAllTiles(benchmark::State& state) {
  GameScreens screens;
  if (!screens.runtime().LoadSceneNow("Skin")) return state.SkipWithError("the shop scene did not load");
  screens.Frames(static_cast<int>(screens.tiles()) + 2);
  ItemShopManager& shop = *ItemShopManager::Instance;
  for (GameObject* list : {shop.contentHats.get(), shop.contentSkins.get(), shop.contentPets.get()}) list->SetActive(true);
  screens.Frames(2);
  const Vec2 probe = UiLayout::ScreenCenter(*shop.contentHats->transform().GetChild(0)->gameObject().GetComponent<RectTransform>());
  std::size_t before = HeapCounter::onThisThread();
  for (auto _ : state) {
    screens.ui().BeginFrame();
    benchmark::DoNotOptimize(UiEvents::InteractableAt(probe));
    screens.ui().Draw();
  }
  state.counters["tiles"] = static_cast<double>(screens.tiles());
  state.counters["allocs_per_frame"] =
      benchmark::Counter(double(HeapCounter::onThisThread() - before) / double(state.iterations()));
}

// Whole frames of a level in play with only its HUD: the joystick area, the task bar, the crew
// count, the sound switch and the frame-rate overlay. The target is no allocation at all.
void BM_GameUiLevelHudSteadyFrame(benchmark::State& state) {
  GameScreens screens;
  GameObject* level = screens.runtime().CreateObject("Level");
  level->SetActive(false);
  auto* books = level->AddComponent<LevelManager>();
  books->level = 12;
  books->numCrewmate = 5;
  books->bonusMoney = 100;
  level->SetActive(true);
  GameObject* hud = screens.runtime().Instantiate(*AssetStore::Get().Find<ObjectTemplate>("level_hud"));
  if (!hud || !UIManager::Instance) return state.SkipWithError("the level UI did not build");
  hud->GetComponent<FPSDisplay>()->SetEnabled(true);
  screens.Frames(2);
  UIManager::Instance->StartGame();
  UIManager::Instance->UpdateUIInGame(0.4f, 3);
  screens.Frames(120);
  std::size_t before = HeapCounter::onThisThread();
  for (auto _ : state) screens.Frame();
  state.counters["allocs_per_frame"] =
      benchmark::Counter(double(HeapCounter::onThisThread() - before) / double(state.iterations()));
}

BENCHMARK(BM_GameUiShopFrameAllTiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameUiLevelHudSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ch::bench
