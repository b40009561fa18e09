/*
 * Follows the ad service's showing() once a frame: Draw opens the panel when a video starts,
 * refreshes it while the video plays and, once it stops, swaps the panel for a timed toast. A set
 * panel_ is what tells Draw that a video was on screen. The panel's buttons only call the service;
 * the closing is left to Draw.
 */
#include "app/desktop/AdPanel.h"

#include <cmath>
#include <string>

#include "platform/strings.h"
#include "services/AdManager.h"

namespace ch {

namespace {
const char* ToastKey(AdPayout payout) {
  switch (payout) {
    case AdPayout::ItemStep: return "ad_toast_step";
    case AdPayout::ItemUnlocked: return "ad_toast_unlocked";
    case AdPayout::ItemBonus: return "ad_toast_bonus";
    case AdPayout::Nothing: break;
  }
  return "ad_toast_nothing";
}
}  // namespace

void AdPanel::Draw() {
  HideToastWhenDue();
  if (ads_.showing() && !panel_) Open();
  if (!panel_) return;
  if (ads_.showing()) ShowSecondsLeft();
  else Finish();
}

GameObject* AdPanel::Place(const char* templateName) {
  const auto* made = AssetStore::Get().Find<ObjectTemplate>(templateName);
  GameObject* object = made ? Runtime::Get().Instantiate(*made) : nullptr;
  if (object) Runtime::Get().KeepAcrossLoads(object);
  return object;
}

template <class T>
T* AdPanel::Part(GameObject& root, const char* path) {
  Transform* part = root.transform().Find(path);
  return part ? part->gameObject().GetComponent<T>() : nullptr;
}

void AdPanel::Open() {
  GameObject* panel = Place("ad_panel");
  // With nothing placed panel_ stays null, so Draw tries again next frame, and no toast follows
  // the video.
  if (!panel) return;
  panel_ = panel;
  countdown_ = Part<Text>(*panel, "SafeArea/Card/Countdown");
  progress_ = Part<Image>(*panel, "SafeArea/Card/ProgressBack/Progress");
  if (Button* close = Part<Button>(*panel, "SafeArea/Close")) close->AddListener([this] { ads_.Close(); });
  if (Button* action = Part<Button>(*panel, "SafeArea/Card/CallToAction")) action->AddListener([this] { ads_.Click(); });
  // Forgets the last video's count, so the new panel's text is written even if it starts on the
  // same number.
  shownSeconds_ = -1;
}

void AdPanel::ShowSecondsLeft() {
  if (progress_) progress_->fillAmount = ads_.progress();
  // Rounds up, so 4.2 s left reads 5; the text is formatted again only when the whole number
  // changes.
  int seconds = static_cast<int>(std::ceil(ads_.secondsLeft()));
  if (seconds == shownSeconds_ || !countdown_) return;
  shownSeconds_ = seconds;
  countdown_->text = Strings::Format("ad_seconds_left", std::to_string(seconds));
}

// The service has delivered the video's last events this frame, so the payout is known.
void AdPanel::Finish() {
  Runtime::Get().Destroy(panel_.get());
  panel_ = nullptr;
  ShowToast();
}

void AdPanel::ShowToast() {
  // A note still up from the last video goes first: toast_ holds just one, so nothing would remove
  // the old one later.
  if (toast_) Runtime::Get().Destroy(toast_.get());
  GameObject* toast = Place("ad_toast");
  if (!toast) return;
  toast_ = toast;
  toastEnds_ = Time::time() + kToastSeconds;
  const AdManager* ads = AdManager::Instance.get();
  if (Text* text = Part<Text>(*toast, "SafeArea/Note/Text"))
    text->text = Strings::Get(ToastKey(ads ? ads->lastPayout : AdPayout::Nothing));
}

void AdPanel::HideToastWhenDue() {
  if (!toast_ || Time::time() < toastEnds_) return;
  Runtime::Get().Destroy(toast_.get());
  toast_ = nullptr;
}

}  // namespace ch
