#pragma once
#include "platform/scene.h"
#include "platform/ui.h"

namespace ch {

// Shrinks a full-screen panel into the screen's safe area on all four sides: the long sides' insets
// (bottom and top in portrait, left and right in landscape) each taken from the panel as the
// first has already shortened it, the short sides' from its whole size. Each call starts from the
// offsets the panel has, so a second call on an already fitted panel shrinks it further.
class SafeAreaCanvas : public Component {
 public:
  void Start() override;
  void UpdateSafeArea();

 private:
  RectTransform& Panel();
  void FitHeight(const Rect& safe, float screenHeight);
  void FitWidth(const Rect& safe, float screenWidth);
  void FitAcross(const Rect& safe, float screenSide, bool vertical);

  Ref<RectTransform> panel_;
};

}  // namespace ch
