#pragma once
#include "platform/scene.h"
#include "platform/ui.h"

namespace ch {

// Shrinks a full-screen panel into the screen's safe area: the bottom and top insets in
// portrait, the left and right ones in landscape. Each call starts from the offsets the panel
// has, so a second call on an already fitted panel shrinks it further.
class SafeAreaCanvas : public Component {
 public:
  void Start() override;
  void UpdateSafeArea();

 private:
  RectTransform& Panel();
  void FitHeight(const Rect& safe, float screenHeight);
  void FitWidth(const Rect& safe, float screenWidth);

  Ref<RectTransform> panel_;
};

}  // namespace ch
