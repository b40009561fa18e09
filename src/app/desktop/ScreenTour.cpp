/*
 * Plays a fixed script against the running game and requests a screenshot at the steps that name
 * one. The constructor fills steps_ through Plan; BeginFrame then takes at most one step per
 * frame, waiting first for its condition, then for its pause, before it acts. The actions look up
 * the game's singletons when they run, so they depend on earlier steps having brought up the right
 * scene.
 */
#include "app/desktop/ScreenTour.h"

#include <filesystem>

#include "level/LevelManager.h"
#include "platform/ui.h"
#include "progress/GameManager.h"
#include "shop/ItemInShop.h"
#include "shop/ItemShopManager.h"
#include "shop/PreviewModel.h"
#include "ui/PanelSwitch.h"
#include "ui/StartGameButton.h"
#include "ui/UIManager.h"

namespace ch {

namespace {
constexpr int kShopMoney = 150;  // enough for nothing dear, so a price can be refused
constexpr int kHatsShown = 18;
const char* const kHatShots[kHatsShown] = {"hat_01", "hat_02", "hat_03", "hat_04", "hat_05", "hat_06",
                                           "hat_07", "hat_08", "hat_09", "hat_10", "hat_11", "hat_12",
                                           "hat_13", "hat_14", "hat_15", "hat_16", "hat_17", "hat_18"};

// The start panel's own button, as the player's first tap presses it.
void TapStart() {
  for (StartGameButton* start : Runtime::Get().FindAll<StartGameButton>())
    if (auto* button = start->GetComponent<Button>()) button->Click();
}

// True in a scene with a name like Level_3, once a UIManager exists.
bool InLevel() { return Runtime::Get().sceneName().rfind("Level_", 0) == 0 && UIManager::Instance; }
}  // namespace

ScreenTour::ScreenTour(std::string dir, GlRenderer& renderer, LocalAdService& ads)
    : dir_(std::move(dir)), renderer_(renderer), ads_(ads) {
  std::error_code ignored;
  std::filesystem::create_directories(dir_, ignored);
  // Some planned steps capture this, so the tour must stay at one address while it runs.
  Plan();
}

void ScreenTour::Add(float pause, std::function<void()> action, const char* shot, std::function<bool()> ready) {
  steps_.push_back({std::move(ready), pause, std::move(action), shot});
}

void ScreenTour::Plan() {
  Add(0.05f, nullptr, "loading");
  Add(0.6f, nullptr, "start", InLevel);
  Add(0.0f, [] { TapStart(); }, nullptr);
  Add(1.5f, nullptr, "hud");
  Add(0.0f, [] { LevelManager::Instance->EndLevel(true); }, nullptr);
  Add(LevelManager::kEndDelay + 0.15f, nullptr, "win_fill");
  Add(0.6f, nullptr, "win_end");
  Add(0.0f, [] { Runtime::Get().LoadScene("ReportScene"); }, nullptr);
  Add(3.0f, nullptr, "report");
  Add(0.0f, [] { Runtime::Get().LoadScene("EjectScene"); }, nullptr);
  Add(5.0f, nullptr, "eject");
  Add(0.0f, [] {
    GameManager::Instance->currentMoney = kShopMoney;
    Runtime::Get().LoadScene("Skin");
  }, nullptr);
  Add(1.5f, nullptr, "shop_hats");
  Add(0.1f, [this] { OpenShopTab(1); }, nullptr);
  Add(0.3f, nullptr, "shop_skins");
  Add(0.1f, [this] { OpenShopTab(2); }, nullptr);
  Add(0.3f, nullptr, "shop_pets");
  // The hat number is captured by value, since its step runs long after the loop has ended; hat 1
  // is saved under kHatShots[0], hat_01.
  for (int hat = 1; hat <= kHatsShown; ++hat)
    Add(0.1f, [hat] { ItemShopManager::Instance->previewModel->LoadHat(hat); }, kHatShots[hat - 1]);
  // Back to the hats, whose tiles the next two taps look for.
  Add(0.1f, [this] { OpenShopTab(0); }, nullptr);
  Add(0.3f, [this] { TapLockedTile(false); }, nullptr);
  Add(0.15f, nullptr, "shop_refused");
  Add(0.5f, [this] { TapLockedTile(true); }, nullptr, [this] { return ads_.IsRewardedVideoAvailable(); });
  Add(1.5f, nullptr, "video");
  Add(0.2f, nullptr, "toast", [this] { return !ads_.showing(); });
  Add(0.6f, nullptr, "shop_after_video");
  Add(0.0f, [] { Application::Quit(0); }, nullptr);
}

void ScreenTour::OpenShopTab(int tab) {
  for (PanelSwitch* tabs : Runtime::Get().FindAll<PanelSwitch>()) tabs->Show(tab);
}

// The first hat tile still locked: bought with too little money, or unlocked by a video.
void ScreenTour::TapLockedTile(bool byVideo) {
  for (ItemInShop* tile : Runtime::Get().FindAll<ItemInShop>()) {
    if (!tile->item || tile->item->unlocked || tile->type != TypeItem::Hat) continue;
    // Passes over hats that the 150 would pay for, so that buying is refused: a price of 150 is
    // skipped, one of 151 is tapped.
    if (!byVideo && tile->item->price <= kShopMoney) continue;
    if (byVideo) tile->OnClickAds();
    else tile->OnClickBuy();
    return;
  }
  Log::Warning("tour: no locked hat to tap");
}

void ScreenTour::BeginFrame() {
  if (next_ >= steps_.size()) return;
  Step& step = steps_[next_];
  if (waiting_) {
    if (step.ready && !step.ready()) return;
    waiting_ = false;
    // The pause starts when the step becomes ready, not when it becomes current: ready at 2.0 with
    // a pause of 0.6, it is due at 2.6. A pause of 0 acts in the same frame.
    due_ = Time::time() + step.pause;
  }
  if (Time::time() < due_) return;
  if (step.action) step.action();
  if (step.shot) renderer_.RequestScreenshot(dir_ + "/" + step.shot + ".png");
  ++next_;
  waiting_ = true;
}

}  // namespace ch
