#pragma once
#include "platform/rendering.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace ch {

// Places its camera, turned as the scene turns it, so that a box of the world is seen whole inside
// a part of the screen, at any screen shape: the report scene's line-up across a narrow portrait
// screen, the shop's character between its header and its tabs. The camera moves back until the
// box fits, never closer than where the scene put it, and sideways and up so the box sits in the
// middle of the part. Fields: "center" (the box's middle), "size" ([width, height]); optional:
// "area" (an object with a RectTransform; the whole screen without one), "fill" (the share of
// the part the box may take, 0 to 1).
class FitCamera : public Component {
 public:
  Vec3 center{0, 1, 0};
  Vec2 size{2, 2};
  Ref<RectTransform> area;
  float fill = 0.9f;

  void ReadFields(FieldReader& fields) override;
  void Awake() override;
  void LateUpdate() override;
  void Fit();

 private:
  Rect Part() const;

  float nearest_ = 0;  // the scene's distance from the box
  Rect fitted_{};
  int screenWidth_ = 0, screenHeight_ = 0;
};

}  // namespace ch
