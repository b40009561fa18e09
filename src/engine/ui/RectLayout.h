#pragma once
#include <vector>

#include "platform/ui.h"

namespace ch {

// The layout rules of ui.h applied to the hierarchy.
class RectLayout {
 public:
  // Walks up to the root canvas. An element outside every canvas lies in an empty rectangle at
  // its topmost ancestor's origin.
  static UiPlace PlaceOf(const GameObject& object);
  // The same, with the root canvas walked up to (left as it was outside every canvas).
  static UiPlace PlaceOf(const GameObject& object, const Canvas*& root);
  // The outermost canvas on the object or above it, or nullptr.
  static const Canvas* RootCanvasOf(const GameObject& object);
  // The object's RectTransform or nullptr, found by exact type (the class is final).
  static RectTransform* RectOf(const GameObject& object);
  // Brings every element under a root canvas, shown or hidden, in line with its Transform.
  static void Sync(const Canvas& root);
  // Lists the elements below the canvas for Sync, which walks again itself after the hierarchy
  // changed.
  static void Walk(const Canvas& root);

 private:
  static void AddChildren(std::vector<Canvas::LaidElement>& elements, const GameObject& parent, int parentIndex);
};

}  // namespace ch
