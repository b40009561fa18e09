/*
 * Each LateUpdate compares the child count and the element's size with the last arrangement and
 * calls Arrange on a difference. Arrange and Page both take the current shape from Fit and keep
 * page_ within it, and Place then positions each child.
 */
#include "ui/GridLayout.h"

#include <algorithm>

#include "platform/ui.h"

namespace ch {

CH_REGISTER_COMPONENT(GridLayout);

GridLayout::GridLayout() { RegisterHandler("Page", &GridLayout::Page); }

void GridLayout::ReadFields(FieldReader& fields) {
  fields("cellSize", cellSize);
  if (!(cellSize.x > 0 && cellSize.y > 0)) fields.Reject("both sides must be above 0");
  fields.Optional("spacing", spacing);
  fields("columns", columns);
  if (columns < 1) fields.Reject("must be at least 1");
}

void GridLayout::LateUpdate() {
  // arranged_ starts at -1, so the first call arranges even an empty list. A reorder that keeps
  // the count needs a direct call to Arrange.
  if (transform().childCount() != arranged_ || Size() != arrangedSize_) Arrange();
}

Vec2 GridLayout::Size() const {
  const auto* rect = GetComponent<RectTransform>();
  return rect ? Vec2(rect->rect().width, rect->rect().height) : Vec2(0.0f);
}

GridLayout::Shape GridLayout::Fit() const {
  const Vec2 size = Size();
  Shape shape;
  // A row of n cells has n - 1 gaps, so one spacing is added to the width: 640 with cells of 200
  // and spacing 20 gives 660 / 220 = 3 columns.
  shape.across = std::max(columns, static_cast<int>((size.x + spacing.x) / (cellSize.x + spacing.x)));
  shape.rows = std::max(1, static_cast<int>((size.y + spacing.y) / (cellSize.y + spacing.y)));
  const int count = transform().childCount();
  const int perPage = shape.across * shape.rows;
  // Rounds up: 7 children at 6 per page give (7 + 5) / 6 = 2 pages; an empty list still has one.
  shape.pages = std::max(1, (count + perPage - 1) / perPage);
  const int used = std::max(1, std::min(shape.across, count));
  shape.left = std::max(0.0f, (size.x - (static_cast<float>(used) * (cellSize.x + spacing.x) - spacing.x)) * 0.5f);
  return shape;
}

void GridLayout::Arrange() {
  const Shape shape = Fit();
  page_ = std::clamp(page_, 0, shape.pages - 1);
  const int count = transform().childCount();
  for (int i = 0; i < count; ++i) Place(*transform().GetChild(i), i, shape);
  arranged_ = count;
  arrangedSize_ = Size();
}

void GridLayout::Page(int delta) {
  page_ = std::clamp(page_ + delta, 0, Fit().pages - 1);
  Arrange();
}

// Cells of other pages are switched off, so they are neither drawn nor tapped.
void GridLayout::Place(Transform& child, int index, const Shape& shape) const {
  auto* rect = child.gameObject().GetComponent<RectTransform>();
  if (!rect) rect = child.gameObject().AddComponent<RectTransform>();
  // With 3 across, 2 rows and page_ 1, index 7 gives 2 - 2 = row 0, the top of the page; index 5
  // gives -1 and is hidden.
  const int row = index / shape.across - page_ * shape.rows;
  child.gameObject().SetActive(row >= 0 && row < shape.rows);
  rect->anchorMin = Vec2(0, 1);
  rect->anchorMax = Vec2(0, 1);
  rect->pivot = Vec2(0, 1);
  rect->SetSizeDelta(cellSize);
  rect->SetAnchoredPosition(Vec2(shape.left + static_cast<float>(index % shape.across) * (cellSize.x + spacing.x),
                                 -static_cast<float>(row) * (cellSize.y + spacing.y)));
}

}  // namespace ch
