#pragma once
#include "platform/scene.h"
#include "platform/ui.h"

namespace ch {

// Shrinks a panel (a popup, a card) evenly until it fits inside its parent's rectangle with a
// margin, so a portrait popup stays whole on a short landscape screen; it never grows past its
// own size. Fields, optional: "margin" (canvas units kept free on every side).
class ScaleToFit : public Component {
 public:
  float margin = 30.0f;

  void ReadFields(FieldReader& fields) override;
  void Start() override { Fit(); }
  void LateUpdate() override { Fit(); }
  void Fit();

 private:
  bool Room(Rect& room) const;
};

}  // namespace ch
