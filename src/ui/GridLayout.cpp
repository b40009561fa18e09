#include "ui/GridLayout.h"

#include "platform/ui.h"

namespace ch {

CH_REGISTER_COMPONENT(GridLayout);

void GridLayout::ReadFields(FieldReader& fields) {
  fields("cellSize", cellSize);
  if (!(cellSize.x > 0 && cellSize.y > 0)) fields.Reject("both sides must be above 0");
  fields.Optional("spacing", spacing);
  fields("columns", columns);
  if (columns < 1) fields.Reject("must be at least 1");
}

void GridLayout::LateUpdate() {
  if (transform().childCount() != arranged_) Arrange();
}

void GridLayout::Arrange() {
  for (int i = 0; i < transform().childCount(); ++i) Place(*transform().GetChild(i), i);
  arranged_ = transform().childCount();
}

void GridLayout::Place(Transform& child, int index) const {
  auto* rect = child.gameObject().GetComponent<RectTransform>();
  if (!rect) rect = child.gameObject().AddComponent<RectTransform>();
  const Vec2 cell(static_cast<float>(index % columns), static_cast<float>(index / columns));
  rect->anchorMin = Vec2(0, 1);
  rect->anchorMax = Vec2(0, 1);
  rect->pivot = Vec2(0, 1);
  rect->SetSizeDelta(cellSize);
  rect->SetAnchoredPosition(Vec2(cell.x * (cellSize.x + spacing.x), -cell.y * (cellSize.y + spacing.y)));
}

}  // namespace ch
