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
  // The outermost canvas on the object or above it, or nullptr.
  static const Canvas* RootCanvasOf(const GameObject& object);
  // The object's RectTransform or nullptr, found by exact type (the class is final) since the
  // layout asks it of every element each frame.
  static RectTransform* RectOf(const GameObject& object);
  // Brings every element under a root canvas, shown or hidden, in line with its Transform.
  static void Sync(const Canvas& root);

 private:
  static void Walk(const Canvas& root);
  static void AddChildren(std::vector<Canvas::LaidElement>& elements, const GameObject& parent, int parentIndex);
};

}  // namespace ch
