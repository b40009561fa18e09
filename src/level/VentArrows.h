#pragma once
#include <vector>

#include "level/ScreenPlacement.h"
#include "level/Vent.h"
#include "platform/ui.h"

namespace ch {

// The ways out of a vent, on its floating controls: while the player is inside this vent, one
// large round arrow per neighbour around the vent button, on the side where that neighbour lies
// (arrows that would point the same way are spread apart so none overlaps another), and each
// neighbour vent highlighted. Outside, the arrows are hidden. The arrow at position i calls the
// vent's OnClickChangeVent with i (a binding of the arrow's button).
class VentArrows : public Component {
 public:
  Ref<Vent> vent;
  std::vector<Ref<RectTransform>> arrows;
  float radius = 120.0f;          // canvas units from the centre of the controls
  float arrowSize = 100.0f;       // canvas units across an arrow
  float spacing = 12.0f;          // canvas units kept between neighbouring arrows
  Ref<ScreenPlacement> placement;  // optional: told how far the arrows reach

  VentArrows();
  void OnEnable() override;
  // Late, so the arrows appear in the frame the player drops in.
  void LateUpdate() override;
  void OnDisable() override;
  void ReadFields(FieldReader& fields) override;
  // The angle (radians, 0 = screen right, counter-clockwise) of the arrow at `index`.
  float AngleOf(std::size_t index) const { return index < angles_.size() ? angles_[index] : 0.0f; }

 private:
  void Show(bool inside);
  void Aim();
  void Spread(std::size_t count);
  float MinimumSeparation() const;

  bool shown_ = false;
  std::vector<float> angles_;
  std::vector<std::size_t> order_;
};

}  // namespace ch
