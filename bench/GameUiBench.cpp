// The game's own screens on the headless runtime: a frame of the shop with every tile laid out
// and hit-tested, and steady frames of the level HUD with the heap allocations they make.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "backends/headless/HeadlessInput.h"
#include "backends/headless/MemoryPrefs.h"
#include "backends/headless/RecordingAds.h"
#include "engine/TweenManager.h"
#include "level/LevelManager.h"
#include "platform/input.h"
#include "platform/json.h"
#include "platform/ui.h"
#include "progress/GameManager.h"
#include "services/AdManager.h"
#include "shop/ItemShopManager.h"
#include "ui/FPSDisplay.h"
#include "ui/UIManager.h"

namespace ch::bench {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The runtime with the systems a screen needs and the loading scene's managers, which hold the
// shipped item catalogue as the player's lists.
class GameScreens {
 public:
  GameScreens() {
    Screen::Set(1080, 2340);
    Prefs::Install(&prefs_);
    AdService::Install(&ads_);
    TweenManager::Install(&tweens_);
    GameManager::Instance = nullptr;
    AdManager::Instance = nullptr;
    runtime_ = std::make_unique<Runtime>(RuntimeSettings{CH_CONTENT_DIR, 1});
    for (FrameSystem* system : {static_cast<FrameSystem*>(&inputSystem_), static_cast<FrameSystem*>(&ui_),
                                static_cast<FrameSystem*>(&tweens_)})
      runtime_->AddSystem(system);
    GameObject* managers = runtime_->CreateObject("Managers");
    runtime_->KeepAcrossLoads(managers);
    game_ = managers->AddComponent<GameManager>();
    game_->SetEnabled(false);
    managers->AddComponent<AdManager>();
    LoadList("catalogue/hats.json", game_->listHat);
    LoadList("catalogue/skins.json", game_->listSkin);
    LoadList("catalogue/pets.json", game_->listPet);
  }
  ~GameScreens() {
    runtime_.reset();
    TweenManager::Install(nullptr);
    AdService::Install(nullptr);
    Prefs::Install(nullptr);
  }

  Runtime& runtime() { return *runtime_; }
  UiEvents& ui() { return ui_; }
  GameManager& game() { return *game_; }
  std::size_t tiles() const {
    std::size_t n = 0;
    for (const auto* list : {&game_->listHat, &game_->listSkin, &game_->listPet}) n += list->data.size();
    return n;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime_->RunFrame(kFrame);
  }

 private:
  static void LoadList(const std::string& file, ListItemData& list) {
    std::string error;
    if (!FromJson(AssetStore::Get().Find<TextAsset>(file)->text, list, error)) Log::Error(file, ": ", error);
  }

  MemoryPrefs prefs_;
  RecordingAds ads_;
  HeadlessInput input_;
  InputSystem inputSystem_{input_};
  UiEvents ui_;
  TweenManager tweens_;
  std::unique_ptr<Runtime> runtime_;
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
  std::size_t before = AllocationCounter::count();
  for (auto _ : state) {
    screens.ui().BeginFrame();
    benchmark::DoNotOptimize(UiEvents::InteractableAt(probe));
    screens.ui().Draw();
  }
  state.counters["tiles"] = static_cast<double>(screens.tiles());
  state.counters["allocs_per_frame"] =
      benchmark::Counter(double(AllocationCounter::count() - before) / double(state.iterations()));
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
  std::size_t before = AllocationCounter::count();
  for (auto _ : state) screens.runtime().RunFrame(kFrame);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(double(AllocationCounter::count() - before) / double(state.iterations()));
}

BENCHMARK(BM_GameUiShopFrameAllTiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameUiLevelHudSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ch::bench
