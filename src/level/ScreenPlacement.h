#pragma once
#include <vector>

#include "platform/ui.h"

namespace ch {

// A world button's floating panel (a world-space canvas) that WorldButtonLayout places on the
// screen each frame: just above its owner's head, at a fixed size in pixels. Scene fields:
//   "owner"       the object the button acts on
//   "headHeight"  world units above the owner's position where the button's lower edge sits
//   "buttonSize"  the button's width and height in canvas units (its panel's centre)
//   "pointer"     optional: a small arrow shown at the button's edge, towards the owner, while
//                 the button had to be moved away from its place
class ScreenPlacement : public Component {
 public:
  Ref<GameObject> owner;
  float headHeight = 1.4f;
  float buttonSize = 90.0f;
  Ref<RectTransform> pointer;
  // Canvas units around the centre that must stay on the screen (the vent's arrows while shown).
  float reach = 0.0f;

  void OnEnable() override;
  void OnDisable() override;
  ~ScreenPlacement() override;
  void ReadFields(FieldReader& fields) override;
  // The panels shown now, in the order they were shown.
  static const std::vector<ScreenPlacement*>& shown();

  // The panel's canvas, or nullptr: the layout asks it of every shown panel each frame.
  const Canvas* canvas() const;
  // Set by the layout: the button's rectangle on the screen (pixels, origin lower left).
  Rect screenRect() const { return screenRect_; }
  void Place(const Rect& onScreen, Vec2 ownerHead, bool moved);

 private:
  void PointAt(Vec2 ownerHead, bool moved);

  Rect screenRect_;
  bool listed_ = false;
  KeptComponent<const Canvas> canvas_;
};

}  // namespace ch
