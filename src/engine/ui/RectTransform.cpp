#include <cmath>

#include "engine/ui/RectLayout.h"

namespace ch {

CH_REGISTER_COMPONENT(RectTransform);

// Moves of the Transform since the layout last wrote it (tweens, re-parenting) count as moves of
// the element until they are folded into the offsets.
Vec2 RectTransform::PendingMove() const {
  return synced_ ? Vec2(transform().localPosition()) - written_ : Vec2(0.0f);
}

Vec2 RectTransform::anchoredPosition() const { return offsetMin + sizeDelta() * pivot + PendingMove(); }

void RectTransform::SetOffsets(Vec2 anchored, Vec2 size) {
  offsetMin = anchored - size * pivot;
  offsetMax = offsetMin + size;
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
  FoldMove();
  SetOffsets(p, sizeDelta());
  WriteLocalPosition(ParentRect());
}

void RectTransform::SetSizeDelta(Vec2 size) {
  FoldMove();
  SetOffsets(anchoredPosition(), size);
  WriteLocalPosition(ParentRect());
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
  Vec2 size = Vec2(parentRect.width, parentRect.height) * (anchorMax - anchorMin) + sizeDelta();
  return Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::LocalPositionIn(const Rect& parentRect) const {
  Vec2 reference = Vec2(parentRect.x, parentRect.y) +
                   Vec2(parentRect.width, parentRect.height) * glm::mix(anchorMin, anchorMax, pivot);
  return reference + anchoredPosition();
}

Rect RectTransform::rect() const {
  if (canvas() && canvas()->isRootCanvas()) return UiPlace::OfRoot(*canvas()).local;
  return RectIn(ParentRect());
}

Rect RectTransform::canvasRect() const { return RectLayout::PlaceOf(gameObject()).canvasRect(); }

namespace {
// Adding a zero keeps every bit of a finite value that is not -0.
bool KeepsBitsUnderZeroMove(Vec2 v) {
  const auto plain = [](float f) { return std::isfinite(f) && !(f == 0.0f && std::signbit(f)); };
  return plain(v.x) && plain(v.y);
}
}  // namespace

// Whether the next layout, with the Transform where this one left it, would fold a move of +0
// into the offsets and the written place without changing a bit of them.
bool RectTransform::FoldsToNothing() const {
  return SameBits(laidFrom_.pendingMove, Vec2(0.0f)) && KeepsBitsUnderZeroMove(offsetMin) &&
         KeepsBitsUnderZeroMove(offsetMax) && KeepsBitsUnderZeroMove(written_);
}

Rect RectTransform::Relayout(const Rect& parentRect) {
  FoldMove();
  const Laid inputs = Inputs(parentRect);
  if (!laid_ || !(inputs == laidFrom_)) {
    laidPosition_ = LocalPositionIn(parentRect);
    laidRect_ = RectIn(parentRect);
    laidFrom_ = inputs;
    laid_ = true;
  }
  PlaceAt(laidPosition_);
  steady_ = FoldsToNothing();
  return laidRect_;
}

RectTransform::Laid RectTransform::Inputs(const Rect& parentRect) const {
  return Laid{parentRect, anchorMin, anchorMax, pivot, offsetMin, offsetMax, PendingMove()};
}

// Bit for bit: equal bits give equal results, where -0 or NaN could pass for another value.
bool RectTransform::Laid::operator==(const Laid& other) const { return SameBits(*this, other); }

void RectTransform::FoldMove() {
  steady_ = false;
  Vec2 move = PendingMove();
  offsetMin += move;
  offsetMax += move;
  written_ += move;
}

void RectTransform::WriteLocalPosition(const Rect& parentRect) {
  PlaceAt(LocalPositionIn(parentRect));
}

void RectTransform::PlaceAt(Vec2 p) {
  Vec3 local = transform().localPosition();
  local.x = p.x;
  local.y = p.y;
  transform().SetLocalPosition(local);
  written_ = p;
  synced_ = true;
  steady_ = false;
}

Rect RectTransform::ParentRect() const {
  const Transform* parent = transform().parent();
  return parent ? RectLayout::PlaceOf(parent->gameObject()).local : Rect{};
}

Graphic* RectTransform::graphic() const { return graphic_.Get(gameObject()); }

Selectable* RectTransform::selectable() const { return selectable_.Get(gameObject()); }

Canvas* RectTransform::canvas() const { return canvas_.Get(gameObject()); }

void RectTransform::ReadFields(FieldReader& fields) {
  fields.Optional("anchorMin", anchorMin);
  fields.Optional("anchorMax", anchorMax);
  if (anchorMin.x > anchorMax.x || anchorMin.y > anchorMax.y) fields.Reject("must not lie left of or below anchorMin");
  fields.Optional("pivot", pivot);
  fields.Optional("offsetMin", offsetMin);
  fields.Optional("offsetMax", offsetMax);
  Vec2 size = sizeDelta();
  if (fields.Optional("sizeDelta", size)) SetOffsets(offsetMin + sizeDelta() * pivot, size);
  Vec2 anchored{0.0f};
  if (fields.Optional("anchoredPosition", anchored)) SetOffsets(anchored, sizeDelta());
}

}  // namespace ch
