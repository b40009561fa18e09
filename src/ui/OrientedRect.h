#pragma once
#include "platform/scene.h"
#include "platform/ui.h"

namespace ch {

// A second layout for a UI element on a landscape screen: the element keeps the scene's anchors
// and offsets in portrait and takes these in landscape, switching whenever the screen turns.
// Fields: "landscapeAnchorMin", "landscapeAnchorMax", "landscapeOffsetMin", "landscapeOffsetMax".
class OrientedRect : public Component {
 public:
  Vec2 landscapeAnchorMin{0, 0}, landscapeAnchorMax{1, 1};
  Vec2 landscapeOffsetMin{0, 0}, landscapeOffsetMax{0, 0};

  void ReadFields(FieldReader& fields) override;
  void Awake() override;
  void Update() override { Apply(); }
  void Apply();

 private:
  struct Layout {
    Vec2 anchorMin, anchorMax, offsetMin, offsetMax;
  };
  static void Put(RectTransform& rect, const Layout& layout);

  Layout portrait_{};
  int applied_ = -1;  // 0 portrait, 1 landscape
};

}  // namespace ch
