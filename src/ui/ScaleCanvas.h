#pragma once
#include "platform/scene.h"

namespace ch {

// Chooses once, when created, whether the canvas scaler on this object scales by the screen's
// width or by its height: a screen more elongated than the layout's base ratio scales by its
// short side. Otherwise the scaler keeps the value the scene gave it.
class ScaleCanvas : public Component {
 public:
  Vec2 baseAspectRatio{16, 9};  // width to height of the layout

  void ReadFields(FieldReader& fields) override;
  void Awake() override;

 private:
  void SetMatch(float match);
};

}  // namespace ch
