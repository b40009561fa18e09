#pragma once
#include "backends/local/LocalAdService.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace ch {

// The window's face of the local ad service: while a rewarded video plays, a full-screen panel
// (content/templates/ad_panel.json) counts down the seconds left, and its close button ends the
// video early. It lives across scene loads, so a level change under it does not drop it.
class AdPanel : public FrameSystem {
 public:
  explicit AdPanel(LocalAdService& ads) : ads_(ads) {}
  void Draw() override;

 private:
  void Open();
  void ShowSecondsLeft();

  LocalAdService& ads_;
  Ref<GameObject> panel_;
  Ref<Text> countdown_;
  int shownSeconds_ = -1;
};

}  // namespace ch
