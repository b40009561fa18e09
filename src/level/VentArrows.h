#pragma once
#include <vector>

#include "level/Vent.h"
#include "platform/ui.h"

namespace ch {

// The arrow controls of a vent, on its floating controls: one arrow per neighbour (the others
// are hidden), each set around the vent button on the side where its neighbour lies. The arrow
// at position i calls the vent's OnClickChangeVent with i (a binding of the arrow's button).
class VentArrows : public Component {
 public:
  Ref<Vent> vent;
  std::vector<Ref<RectTransform>> arrows;
  float radius = 120.0f;  // canvas units from the centre of the controls

  void OnEnable() override;
  void ReadFields(FieldReader& fields) override;

 private:
  void Place(RectTransform& arrow, const Vent& neighbour) const;
};

}  // namespace ch
