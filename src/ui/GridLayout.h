#pragma once
#include "platform/scene.h"

namespace ch {

// Arranges the children of its UI element in rows of equal cells from the top, for lists whose
// entries are created at run time (the shop's tiles): as many columns as the element's width
// holds (at least `columns`), the rows centred across the width, and as many rows as its height
// holds on one page; Page turns to the next or the previous page. Children are placed when
// their number or the element's size changes; each gets a RectTransform anchored at the upper left.
class GridLayout : public Component {
 public:
  Vec2 cellSize{200, 200};
  Vec2 spacing{0, 0};
  int columns = 1;  // the fewest columns, however narrow the element

  GridLayout();
  void ReadFields(FieldReader& fields) override;
  void LateUpdate() override;
  // Places every child now.
  void Arrange();
  // Bound to the page buttons with 1 (next) or -1 (previous); stops at the first and last page.
  void Page(int delta);
  int page() const { return page_; }
  int pages() const { return Fit().pages; }

 private:
  struct Shape {
    int across = 1, rows = 1, pages = 1;
    float left = 0;
  };
  Shape Fit() const;
  Vec2 Size() const;
  void Place(Transform& child, int index, const Shape& shape) const;

  int arranged_ = -1;
  Vec2 arrangedSize_{-1.0f};
  int page_ = 0;
};

}  // namespace ch
