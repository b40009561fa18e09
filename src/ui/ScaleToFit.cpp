#include "ui/ScaleToFit.h"

#include <algorithm>

namespace ch {

CH_REGISTER_COMPONENT(ScaleToFit);

void ScaleToFit::ReadFields(FieldReader& fields) {
  fields.Optional("margin", margin);
  if (margin < 0) fields.Reject("must be 0 or more");
}

void ScaleToFit::Fit() {
  const auto* own = GetComponent<RectTransform>();
  const Transform* parent = transform().parent();
  const auto* around = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
  if (!own || !around) return;
  const Rect size = own->rect(), room = around->rect();
  if (size.width <= 0 || size.height <= 0) return;
  const float k = std::min({1.0f, (room.width - 2 * margin) / size.width, (room.height - 2 * margin) / size.height});
  const float scale = std::max(k, 0.01f);
  if (transform().localScale.x != scale) transform().localScale = Vec3(scale, scale, 1.0f);
}

}  // namespace ch
