/*
 * Carries an element's pivot, scale and rectangle down the hierarchy in canvas units: OfRoot
 * starts the chain, Child takes one step and canvasRect reads the result. Rotation plays no part.
 */
#include "engine/ui/RectLayout.h"

namespace ch {

Rect UiPlace::canvasRect() const {
  Vec2 a = pivot + scale * Vec2(local.x, local.y);
  Vec2 b = pivot + scale * Vec2(local.x + local.width, local.y + local.height);
  // A negative scale swaps the corners; sorting them keeps width and height from going negative.
  Vec2 lo = glm::min(a, b);
  Vec2 hi = glm::max(a, b);
  return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

UiPlace UiPlace::OfRoot(const Canvas& root) {
  Vec2 size = root.size();
  // An 800 by 600 canvas gets its pivot at (400, 300) and a rectangle from (-400, -300), so its
  // canvasRect starts at (0, 0).
  return UiPlace{size * 0.5f, Vec2(1.0f), Rect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}};
}

UiPlace UiPlace::Child(const GameObject& child, const RectTransform* rect) const {
  const Transform& t = child.transform();
  Vec2 position = rect ? rect->LocalPositionIn(local) : Vec2(t.localPosition());
  return UiPlace{pivot + scale * position, scale * Vec2(t.localScale()), rect ? rect->RectIn(local) : local};
}

UiPlace UiPlace::Child(const GameObject& child) const { return Child(child, RectLayout::RectOf(child)); }

}  // namespace ch
