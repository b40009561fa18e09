#pragma once
#include "platform/ui.h"

namespace ch {

// Where a UI element sits in its root canvas: the canvas point of its pivot, the scale that it
// and its ancestors apply, and its rectangle in its own space (origin at the pivot, unscaled).
struct UiPlace {
  Vec2 pivot{0.0f};
  Vec2 scale{1.0f};
  Rect local;
  // The rectangle in canvas units from the canvas's lower left corner.
  Rect canvasRect() const;
};

// The layout rules of ui.h applied to the hierarchy.
class RectLayout {
 public:
  static UiPlace RootPlace(const Canvas& root);
  // The place of `child` inside its parent's place; `rect` is the child's RectTransform or null.
  static UiPlace ChildPlace(const UiPlace& parent, const GameObject& child, const RectTransform* rect);
  static UiPlace ChildPlace(const UiPlace& parent, const GameObject& child);
  // Walks up to the root canvas. An element outside every canvas lies in an empty rectangle at
  // its topmost ancestor's origin.
  static UiPlace PlaceOf(const GameObject& object);
  // The outermost canvas on the object or above it, or nullptr.
  static const Canvas* RootCanvasOf(const GameObject& object);
  // The object's RectTransform or nullptr, found by exact type (the class is final) since the
  // layout asks it of every element each frame.
  static RectTransform* RectOf(const GameObject& object);
  // Brings every element under a root canvas, shown or hidden, in line with its Transform.
  static void Sync(const Canvas& root);

 private:
  static void SyncChildren(const GameObject& parent, const UiPlace& place);
};

}  // namespace ch
