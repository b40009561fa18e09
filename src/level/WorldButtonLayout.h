#pragma once
#include <vector>

#include "level/ScreenPlacement.h"

namespace ch {

// Places the shown world buttons on the screen every frame, after the camera has moved: each
// just above its owner's head, kept inside the safe area and out of the HUD band (with a pointer
// towards its owner when it had to move), buttons that would overlap side by side, none over the
// owner it acts on. The panels hang a fixed distance in front of the camera, so one scale gives
// every button the same size in pixels and their tap areas never reach into the level's
// triggers. Scene fields (all optional but the band):
//   "hudBand"       the HUD elements the buttons keep clear of
//   "buttonPixels"  a button's size on a 720-pixel-wide screen (scaled with the screen)
//   "depth"         world units in front of the camera
//   "gap"           pixels between buttons and from the HUD band
class WorldButtonLayout : public Component {
 public:
  std::vector<Ref<RectTransform>> hudBand;
  float buttonPixels = 112.0f;
  float depth = 2.5f;
  float gap = 10.0f;

  WorldButtonLayout();
  void LateUpdate() override;
  void ReadFields(FieldReader& fields) override;
  // The safe area without the HUD band, in screen pixels.
  Rect Allowed() const;
  float ButtonPixels() const;

 private:
  struct Slot {
    ScreenPlacement* panel;
    Vec2 head;    // the owner's head on the screen
    Rect body;    // the owner from its feet to its head
    Vec2 wanted;  // the centre just above the head
    Vec2 centre;
    float half;   // half the size that must stay on the screen
    float buttonHalf;
  };
  bool Measure(const Camera& camera, ScreenPlacement& panel, float pixels, Slot& slot) const;
  void Clamp(Slot& slot, const Rect& allowed) const;
  void SpreadApart(const Rect& allowed);
  void KeepOffOwner(Slot& slot, const Rect& allowed) const;
  void Hang(const Camera& camera, const Slot& slot, float pixels) const;

  std::vector<Slot> slots_;
};

}  // namespace ch
