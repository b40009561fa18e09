#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "platform/Services.h"
#include "platform/ui.h"

namespace ch::bench {
namespace {

// A shop-like screen on a 1080 x 2340 phone: a scaled canvas (886 x 1920 units) with a
// background, a back button above three lists of 24 tiles in six columns, all shown at once; each
// tile is a button with 8 widgets: an icon and two groups, one of them shown (buy: buy and video
// buttons with their labels; use: equip and remove buttons).
class ShopScreen {
 public:
  static constexpr int kLists = 3;
  static constexpr int kTilesPerList = 24;

  ShopScreen() : runtime_(RuntimeSettings{CH_CONTENT_DIR, 1}), services_({.clock = &runtime_}) {
    Screen::Set(1080, 2340);
    GameObject* canvasObject = runtime_.CreateObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>()->matchWidthOrHeight = 1;
    Element(*canvasObject, "Background", {0, 0}, {1, 1}, {0, 0}, {0, 0})->AddComponent<Image>();
    for (int list = 0; list < kLists; ++list) AddList(*canvasObject, list);
    GameObject* back = Element(*canvasObject, "Back", {0, 1}, {0, 1}, {20, -140}, {140, -20});
    back->AddComponent<Image>();
    back->AddComponent<Button>();
    runtime_.AddSystem(&ui_);
    for (int i = 0; i < 3; ++i) runtime_.RunFrame(1.0f / 60.0f);
  }

  UiEvents& ui() { return ui_; }
  // A point on the first tile's buy button, and one on the background between the first two
  // tiles, which the pointer test reaches last.
  static Vec2 OnButton() { return Vec2(53, 1965); }
  static Vec2 BetweenTiles() { return Vec2(180, 2017); }
  static bool ProbesHit() {
    return dynamic_cast<Button*>(UiEvents::InteractableAt(OnButton())) && !UiEvents::InteractableAt(BetweenTiles());
  }

 private:
  GameObject* Element(GameObject& parent, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin,
                      Vec2 offsetMax) {
    GameObject* object = runtime_.CreateObject(name, &parent.transform());
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->offsetMin = offsetMin;
    rect->offsetMax = offsetMax;
    return object;
  }
  GameObject* Widget(GameObject& parent, const char* name, Vec2 offsetMin, Vec2 offsetMax, bool button) {
    GameObject* object = Element(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, offsetMin, offsetMax);
    object->AddComponent<Image>();
    if (button) object->AddComponent<Button>();
    return object;
  }
  void AddList(GameObject& canvas, int list) {
    float top = 0.9f - 0.3f * float(list);
    GameObject* panel = Element(canvas, "List", {0, top - 0.3f}, {1, top}, {0, 0}, {0, 0});
    for (int i = 0; i < kTilesPerList; ++i) AddTile(*panel, i);
  }
  void AddTile(GameObject& list, int index) {
    float x = 8 + float(index % 6) * 145;
    float y = -8 - float(index / 6) * 138;
    GameObject* tile = Element(list, "Tile", {0, 1}, {0, 1}, {x, y - 130}, {x + 135, y});
    tile->AddComponent<Image>();
    tile->AddComponent<Button>();
    GameObject* buy = Element(*tile, "BuyGroup", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Widget(*Widget(*buy, "BuyButton", {-62, -60}, {-2, -25}, true), "Price", {-25, -15}, {25, 15}, false)
        ->AddComponent<Text>();
    Widget(*Widget(*buy, "AdsButton", {2, -60}, {62, -25}, true), "NumAd", {-25, -15}, {25, 15}, false)
        ->AddComponent<Text>();
    GameObject* use = Element(*tile, "UseGroup", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Widget(*use, "EquipButton", {-62, -60}, {-2, -25}, true);
    Widget(*use, "RemoveButton", {2, -60}, {62, -25}, true);
    Widget(*tile, "Icon", {-40, -20}, {40, 55}, false);
    (index % 2 == 0 ? use : buy)->SetActive(false);  // locked and owned items alternate
  }

  Runtime runtime_;
  InstalledServices services_;
  UiEvents ui_;
};

// One frame of the UI system on the shop: layout at the start of the frame and before drawing,
// and the pointer test of a press between two tiles, which visits every element.
void BM_UiShopFrameLayoutAndHitTest(benchmark::State& state) {
  ShopScreen shop;
  if (!ShopScreen::ProbesHit()) state.SkipWithError("the probe points miss their widgets");
  UiEvents& ui = shop.ui();
  std::size_t before = AllocationCounter::count();
  for (auto _ : state) {
    ui.BeginFrame();
    benchmark::DoNotOptimize(UiEvents::InteractableAt(ShopScreen::BetweenTiles()));
    ui.Draw();
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(double(AllocationCounter::count() - before) / double(state.iterations()));
}

void BM_UiShopHitTestButton(benchmark::State& state) {
  ShopScreen shop;
  if (!ShopScreen::ProbesHit()) state.SkipWithError("the probe points miss their widgets");
  std::size_t before = AllocationCounter::count();
  for (auto _ : state) benchmark::DoNotOptimize(UiEvents::InteractableAt(ShopScreen::OnButton()));
  state.counters["allocs_per_test"] =
      benchmark::Counter(double(AllocationCounter::count() - before) / double(state.iterations()));
}

BENCHMARK(BM_UiShopFrameLayoutAndHitTest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiShopHitTestButton)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ch::bench
