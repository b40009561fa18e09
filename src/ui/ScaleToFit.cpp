/*
 * Sets one scale from the parent's room and the panel's own size, at the start and again on each
 * late update, so a change in either is followed.
 */
#include "ui/ScaleToFit.h"

#include <algorithm>

namespace ch {

CH_REGISTER_COMPONENT(ScaleToFit);

void ScaleToFit::ReadFields(FieldReader& fields) {
  fields.Optional("margin", margin);
  if (margin < 0) fields.Reject("must be 0 or more");
}

// The parent's rectangle: its layout, or the whole canvas when the parent is the canvas.
bool ScaleToFit::Room(Rect& room) const {
  const Transform* parent = transform().parent();
  if (!parent) return false;
  if (const auto* around = parent->gameObject().GetComponent<RectTransform>()) {
    room = around->rect();
    return true;
  }
  if (const auto* canvas = parent->gameObject().GetComponent<Canvas>()) {
    room = Rect{0, 0, canvas->size().x, canvas->size().y};
    return true;
  }
  return false;
}

void ScaleToFit::Fit() {
  const auto* own = GetComponent<RectTransform>();
  Rect room;
  if (!own || !Room(room)) return;
  const Rect size = own->rect();
  if (size.width <= 0 || size.height <= 0) return;
  // With margin 30, a 600 by 680 panel in an 800 by 400 room gives min(1, 740/600, 340/680) = 0.5.
  const float k = std::min({1.0f, (room.width - 2 * margin) / size.width, (room.height - 2 * margin) / size.height});
  // Margins wider than the room make k negative; the floor keeps the scale positive.
  const float scale = std::max(k, 0.01f);
  if (transform().localScale().x != scale) transform().SetLocalScale(Vec3(scale, scale, 1.0f));
}

}  // namespace ch
