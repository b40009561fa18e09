#pragma once
#include "platform/scene.h"
#include "platform/ui.h"

namespace ch {

// Fades a graphic out a while after it is shown, then hides its object: a hint that has been read
// stops covering the play. Fields: "graphic", "delay" (seconds shown in full, default 3),
// "duration" (seconds of the fade, default 0.5).
class FadeAfter : public Component {
 public:
  Ref<Graphic> graphic;
  float delay = 3.0f;
  float duration = 0.5f;

  void ReadFields(FieldReader& fields) override;
  void OnEnable() override;

 private:
  Sequence Fade();

  float fullAlpha_ = 1.0f;
  bool started_ = false;
};

}  // namespace ch
