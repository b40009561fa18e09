#include "level/VentArrows.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ch {

CH_REGISTER_COMPONENT(VentArrows);

namespace {
constexpr int kSpreadPasses = 8;
constexpr float kTurn = 2.0f * kPi;
}  // namespace

VentArrows::VentArrows() {
  angles_.reserve(8);
  order_.reserve(8);
}

void VentArrows::ReadFields(FieldReader& fields) {
  fields("vent", vent);
  fields("arrows", arrows);
  fields.Optional("radius", radius);
  fields.Optional("arrowSize", arrowSize);
  fields.Optional("spacing", spacing);
  fields.Optional("placement", placement);
}

void VentArrows::OnEnable() { Show(vent && vent->player); }

void VentArrows::LateUpdate() {
  const bool inside = vent && vent->player;
  if (inside != shown_) Show(inside);
}

void VentArrows::OnDisable() {
  if (shown_) Show(false);
}

void VentArrows::Show(bool inside) {
  shown_ = inside;
  if (inside) Aim();
  for (std::size_t i = 0; i < arrows.size(); ++i)
    if (arrows[i]) arrows[i]->gameObject().SetActive(inside && i < vent->ventNeighbour.size() && vent->ventNeighbour[i]);
  for (const Ref<Vent>& neighbour : vent->ventNeighbour)
    if (neighbour) neighbour->Highlight(inside);
  if (placement) placement->reach = inside ? 2.0f * (radius + arrowSize * 0.5f) : 0.0f;
}

// The controls face the camera, which looks along world +z: the canvas's x is world x and its
// y is world z, as seen on the screen.
void VentArrows::Aim() {
  const std::size_t count = std::min(arrows.size(), vent->ventNeighbour.size());
  angles_.assign(count, 0.0f);
  for (std::size_t i = 0; i < count; ++i) {
    const Vent* neighbour = vent->ventNeighbour[i].get();
    if (!neighbour) continue;
    const Vec3 offset = neighbour->transform().position() - vent->transform().position();
    angles_[i] = std::atan2(offset.z, offset.x);
  }
  Spread(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (!arrows[i]) continue;
    const Vec2 direction(std::cos(angles_[i]), std::sin(angles_[i]));
    arrows[i]->SetSizeDelta(Vec2(arrowSize));
    arrows[i]->SetAnchoredPosition(direction * radius);
    arrows[i]->transform().SetLocalRotation(glm::angleAxis(angles_[i], Vec3(0, 0, 1)));
  }
}

// The smallest angle between two arrow centres on the ring that keeps `spacing` between them.
float VentArrows::MinimumSeparation() const {
  const float chord = std::min(arrowSize + spacing, 2.0f * radius);
  return 2.0f * std::asin(chord / (2.0f * radius));
}

// Neighbouring arrows around the ring closer than the minimum move apart, each half the way.
void VentArrows::Spread(std::size_t count) {
  if (count < 2) return;
  const float least = std::min(MinimumSeparation(), kTurn / float(count));
  order_.resize(count);
  std::iota(order_.begin(), order_.end(), std::size_t{0});
  std::sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) { return angles_[a] < angles_[b]; });
  for (int pass = 0; pass < kSpreadPasses; ++pass)
    for (std::size_t k = 0; k < count; ++k) {
      float& a = angles_[order_[k]];
      float& b = angles_[order_[(k + 1) % count]];
      const float between = k + 1 < count ? b - a : b + kTurn - a;
      if (between >= least) continue;
      const float push = (least - between) * 0.5f + 1e-4f;
      a -= push;
      b += push;
    }
}

}  // namespace ch
