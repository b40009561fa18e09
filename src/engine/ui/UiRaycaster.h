#pragma once
#include "engine/ui/RectLayout.h"

namespace ch {

// What the pointer meets at a screen point.
struct UiHit {
  GameObject* target = nullptr;    // the topmost raycast target, or nullptr
  Selectable* widget = nullptr;    // its nearest enabled widget, interactable or not
  const Canvas* canvas = nullptr;  // the root canvas it lies in
  Vec2 canvasPoint{0.0f};          // the point in that canvas's units
};

// Finds the topmost raycast target under a screen point by the rules at the top of ui.h.
class UiRaycaster {
 public:
  static UiHit Raycast(Vec2 screenPoint);
  // The screen point in a root canvas's units, and for a world-space canvas the distance along
  // its camera's ray; false when the canvas cannot be reached there (no camera, edge-on, behind
  // the camera or beyond its far plane).
  static bool CanvasPoint(const Canvas& root, Vec2 screenPoint, Vec2& canvasPoint, float& distance);

 private:
  static GameObject* HitIn(const GameObject& canvasObject, Vec2 canvasPoint);
  static GameObject* HitBelow(const GameObject& object, const UiPlace& place, Vec2 canvasPoint);
  static bool IsTarget(const GameObject& object, const RectTransform* rect);
  static Selectable* WidgetOf(GameObject& target, const Canvas& root);
};

}  // namespace ch
