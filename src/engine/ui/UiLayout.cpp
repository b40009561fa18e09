/*
 * Turns an element's rectangle from canvas units into screen units, by scale factor on a
 * screen-space canvas and by projecting its corners through the event camera on a world-space one.
 */
#include <cmath>

#include "engine/ui/RectLayout.h"

namespace ch {

Rect UiLayout::ScreenRect(const RectTransform& element) {
  const Canvas* root = nullptr;
  const Rect r = RectLayout::PlaceOf(element.gameObject(), root).canvasRect();
  if (!root) return Rect{};
  if (root->renderMode == Canvas::Mode::ScreenSpace) {
    float k = root->scaleFactor();
    return Rect{r.x * k, r.y * k, r.width * k, r.height * k};
  }
  const Camera* camera = root->eventCamera();
  if (!camera) return Rect{};
  // Inverted infinite bounds let the first corner set both. A tilted canvas therefore gives the
  // box around its projected corners.
  Vec2 lo(INFINITY), hi(-INFINITY);
  for (float x : {r.x, r.x + r.width})
    for (float y : {r.y, r.y + r.height}) {
      Vec2 local = (Vec2(x, y) - root->worldSize * 0.5f) * root->worldScale;
      Vec3 screen = camera->WorldToScreenPoint(root->transform().TransformPoint(Vec3(local, 0.0f)));
      // One corner at or behind the camera has no usable projection, so the whole rectangle counts
      // as empty.
      if (screen.z <= 0) return Rect{};
      lo = glm::min(lo, Vec2(screen));
      hi = glm::max(hi, Vec2(screen));
    }
  return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 UiLayout::ScreenCenter(const RectTransform& element) {
  Rect r = ScreenRect(element);
  return Vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
}

}  // namespace ch
