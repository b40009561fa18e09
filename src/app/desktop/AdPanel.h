#pragma once
#include "backends/local/LocalAdService.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace ch {

// The window's face of the local ad service: while a rewarded video plays, a full-screen panel
// (content/templates/ad_panel.json) shows the video's card with a bar and the seconds left; its
// call to action is the ad's click and its close button ends the video early, paying nothing.
// When the video ends a short note (ad_toast.json) says what it paid. Both live across scene
// loads, so a level change under them does not drop them.
class AdPanel : public FrameSystem {
 public:
  static constexpr float kToastSeconds = 2.5f;

  explicit AdPanel(LocalAdService& ads) : ads_(ads) {}
  void Draw() override;

 private:
  void Open();
  void ShowSecondsLeft();
  void Finish();
  void ShowToast();
  void HideToastWhenDue();
  static GameObject* Place(const char* templateName);
  template <class T>
  static T* Part(GameObject& root, const char* path);

  LocalAdService& ads_;
  Ref<GameObject> panel_;
  Ref<Text> countdown_;
  Ref<Image> progress_;
  Ref<GameObject> toast_;
  float toastEnds_ = 0;
  int shownSeconds_ = -1;
};

}  // namespace ch
