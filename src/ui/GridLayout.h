#pragma once
#include "platform/scene.h"

namespace ch {

// Arranges the children of its UI element in rows of equal cells from the upper left, for lists
// whose entries are created at run time (the shop's tiles). Children are placed when their
// number changes; each gets a RectTransform anchored at the upper left.
class GridLayout : public Component {
 public:
  Vec2 cellSize{200, 200};
  Vec2 spacing{0, 0};
  int columns = 1;

  void ReadFields(FieldReader& fields) override;
  void LateUpdate() override;
  // Places every child now.
  void Arrange();

 private:
  void Place(Transform& child, int index) const;

  int arranged_ = -1;
};

}  // namespace ch
