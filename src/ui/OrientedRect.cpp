/*
 * Awake keeps the scene's anchors and offsets, and Apply, run then and in each Update, writes one
 * of the two layouts when the orientation changes.
 */
#include "ui/OrientedRect.h"

namespace ch {

CH_REGISTER_COMPONENT(OrientedRect);

void OrientedRect::ReadFields(FieldReader& fields) {
  fields("landscapeAnchorMin", landscapeAnchorMin);
  fields("landscapeAnchorMax", landscapeAnchorMax);
  fields("landscapeOffsetMin", landscapeOffsetMin);
  fields("landscapeOffsetMax", landscapeOffsetMax);
}

// The scene's layout is the portrait one; it is taken before anything moves the element.
void OrientedRect::Awake() {
  if (const auto* rect = GetComponent<RectTransform>())
    portrait_ = Layout{rect->anchorMin, rect->anchorMax, rect->offsetMin, rect->offsetMax};
  Apply();
}

void OrientedRect::Apply() {
  auto* rect = GetComponent<RectTransform>();
  // A square screen counts as portrait.
  const int landscape = Screen::width() > Screen::height() ? 1 : 0;
  // Between turns nothing is written, so moves made elsewhere stay; applied_ starts at -1, so the
  // first call with a RectTransform gets through.
  if (!rect || landscape == applied_) return;
  applied_ = landscape;
  Put(*rect, landscape ? Layout{landscapeAnchorMin, landscapeAnchorMax, landscapeOffsetMin, landscapeOffsetMax} : portrait_);
}

void OrientedRect::Put(RectTransform& rect, const Layout& layout) {
  rect.anchorMin = layout.anchorMin;
  rect.anchorMax = layout.anchorMax;
  rect.offsetMin = layout.offsetMin;
  rect.offsetMax = layout.offsetMax;
}

}  // namespace ch
