/*
 * Finds what lies under a screen point. Raycast takes the canvases in topmost order, CanvasPoint
 * converts the point to each canvas's units, and HitIn searches the hierarchy below it depth
 * first. WidgetOf then climbs from the object hit to the widget that should answer. Places are
 * worked out on the way down from the current transforms, not from a stored layout.
 */
#include "engine/ui/UiRaycaster.h"

#include <cmath>

#include "engine/ui/CanvasRegistry.h"

namespace ch {

// Screen-space canvases come first and the first of them that is hit wins; among world-space
// canvases the nearest hit along the camera ray does.
UiHit UiRaycaster::Raycast(Vec2 screenPoint) {
  UiHit nearest;
  float nearestDistance = INFINITY;
  for (const Canvas* canvas : CanvasRegistry::TopmostFirst()) {
    Vec2 point;
    float distance = 0;
    // Screen-space canvases report distance 0 and so pass this test. At equal distances the
    // earlier world-space canvas keeps the hit.
    if (!CanvasPoint(*canvas, screenPoint, point, distance) || distance >= nearestDistance) continue;
    GameObject* target = HitIn(canvas->gameObject(), point);
    if (!target) continue;
    nearest = UiHit{target, WidgetOf(*target, *canvas), canvas, point};
    // Stopping here relies on TopmostFirst listing screen-space canvases ahead of world-space
    // ones. A screen-space canvas without a hit lets the search go on to those behind it.
    if (canvas->renderMode == Canvas::Mode::ScreenSpace) break;
    nearestDistance = distance;
  }
  return nearest;
}

bool UiRaycaster::CanvasPoint(const Canvas& root, Vec2 screenPoint, Vec2& canvasPoint, float& distance) {
  distance = 0;
  if (root.renderMode == Canvas::Mode::ScreenSpace) {
    canvasPoint = screenPoint / root.scaleFactor();
    return true;
  }
  const Camera* camera = root.eventCamera();
  if (!camera) return false;
  Ray ray = camera->ScreenPointToRay(screenPoint);
  const Transform& t = root.transform();
  Vec3 normal = t.forward();
  float facing = glm::dot(ray.direction, normal);
  // A ray almost parallel to the canvas would divide by nearly zero below.
  if (std::abs(facing) < 1e-6f) return false;
  distance = glm::dot(t.position() - ray.origin, normal) / facing;
  if (distance < 0 || distance > camera->farClip) return false;
  Vec3 local = t.InverseTransformPoint(ray.origin + ray.direction * distance);
  // The canvas's Transform sits at its middle while canvas units start at a corner, hence the half
  // size. UiLayout::ScreenRect does the reverse, and the two must change together.
  canvasPoint = Vec2(local) / root.worldScale + root.worldSize * 0.5f;
  return true;
}

GameObject* UiRaycaster::HitIn(const GameObject& canvasObject, Vec2 canvasPoint) {
  UiPlace place = RectLayout::PlaceOf(canvasObject);
  return HitBelow(canvasObject, place, canvasPoint);
}

// Later children lie over earlier ones and over their parent, so they are asked first.
GameObject* UiRaycaster::HitBelow(const GameObject& object, const UiPlace& place, Vec2 canvasPoint) {
  const Transform& t = object.transform();
  for (int i = t.childCount() - 1; i >= 0; --i) {
    const GameObject& child = t.GetChild(i)->gameObject();
    // Skipping a hidden child skips everything below it too.
    if (!child.activeSelf() || child.destroyed()) continue;
    UiPlace childPlace = place.Child(child);
    if (GameObject* hit = HitBelow(child, childPlace, canvasPoint)) return hit;
  }
  const auto* rect = object.GetComponent<RectTransform>();
  // Reached only when no child was hit. The object's own rectangle does not clip its children, so
  // a child reaching outside it can still be hit.
  if (!IsTarget(object, rect) || !place.canvasRect().Contains(canvasPoint)) return nullptr;
  return const_cast<GameObject*>(&object);
}

bool UiRaycaster::IsTarget(const GameObject& object, const RectTransform* rect) {
  const Graphic* graphic = rect ? rect->graphic() : object.GetComponent<Graphic>();
  const Selectable* widget = rect ? rect->selectable() : object.GetComponent<Selectable>();
  // Interactable is not asked here, so a disabled-looking widget still blocks what lies beneath
  // it.
  return (graphic && graphic->enabled() && graphic->raycastTarget) || (widget && widget->enabled());
}

Selectable* UiRaycaster::WidgetOf(GameObject& target, const Canvas& root) {
  for (Transform* t = &target.transform(); t; t = t->parent()) {
    auto* widget = t->gameObject().GetComponent<Selectable>();
    if (widget && widget->enabled()) return widget;
    // Tested after the widget check, so a widget on the root canvas's own object still counts but
    // none above it does.
    if (&t->gameObject() == &root.gameObject()) break;
  }
  return nullptr;
}

}  // namespace ch
