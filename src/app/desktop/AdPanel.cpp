#include "app/desktop/AdPanel.h"

#include <cmath>
#include <string>

namespace ch {

void AdPanel::Draw() {
  if (ads_.showing() && !panel_) Open();
  if (!panel_) return;
  if (ads_.showing()) {
    ShowSecondsLeft();
  } else {
    Runtime::Get().Destroy(panel_.get());
    panel_ = nullptr;
  }
}

void AdPanel::Open() {
  GameObject* panel = Runtime::Get().Instantiate(*AssetStore::Get().Find<ObjectTemplate>("ad_panel"));
  if (!panel) return;
  Runtime::Get().KeepAcrossLoads(panel);
  panel_ = panel;
  countdown_ = panel->transform().Find("Countdown")->gameObject().GetComponent<Text>();
  panel->transform().Find("Close")->gameObject().GetComponent<Button>()->AddListener([this] { ads_.Close(); });
  shownSeconds_ = -1;
}

void AdPanel::ShowSecondsLeft() {
  int seconds = static_cast<int>(std::ceil(ads_.secondsLeft()));
  if (seconds == shownSeconds_ || !countdown_) return;
  shownSeconds_ = seconds;
  countdown_->text = std::to_string(seconds);
}

}  // namespace ch
