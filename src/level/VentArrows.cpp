#include "level/VentArrows.h"

#include <cmath>

namespace ch {

CH_REGISTER_COMPONENT(VentArrows);

void VentArrows::ReadFields(FieldReader& fields) {
  fields("vent", vent);
  fields("arrows", arrows);
  fields.Optional("radius", radius);
}

// The controls face the camera, which looks along world +z: the canvas's x is world x and its
// y is world z, as seen on the screen.
void VentArrows::OnEnable() {
  for (std::size_t i = 0; i < arrows.size(); ++i) {
    if (!arrows[i]) continue;
    const Vent* neighbour = i < vent->ventNeighbour.size() ? vent->ventNeighbour[i].get() : nullptr;
    arrows[i]->gameObject().SetActive(neighbour != nullptr);
    if (neighbour) Place(*arrows[i], *neighbour);
  }
}

void VentArrows::Place(RectTransform& arrow, const Vent& neighbour) const {
  const Vec3 offset = neighbour.transform().position() - vent->transform().position();
  Vec2 direction(offset.x, offset.z);
  if (Magnitude(direction) == 0.0f) return;
  direction = glm::normalize(direction);
  arrow.SetAnchoredPosition(direction * radius);
  arrow.transform().localRotation = glm::angleAxis(std::atan2(direction.y, direction.x), Vec3(0, 0, 1));
}

}  // namespace ch
