/*
 * Keeps a value within two limits and mirrors it in the anchors of the fill and handle. Drags and
 * SetValue notify listeners when the clamped value changes; loading goes through
 * SetValueWithoutNotify and stays silent.
 */
#include <algorithm>

#include "engine/ui/RectLayout.h"

namespace ch {

CH_REGISTER_COMPONENT(Slider);

// The limits may be reversed, and std::clamp needs the lower one first: with minValue 10 and
// maxValue 0, 12 becomes 10.
float Slider::Clamped(float v) const { return std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue)); }

void Slider::SetValue(float v) {
  float clamped = Clamped(v);
  if (clamped == value_) return;
  SetValueWithoutNotify(clamped);
  for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i](value_);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamped(v);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // Also holds for reversed limits: from 10 to 0, a value of 4 gives -6 / -10 = 0.6. Equal limits
  // would divide by zero.
  return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin.x = 0;
    fill->anchorMax.x = n;
  }
  if (RectTransform* handle = handleRect.get()) {
    handle->anchorMin.x = n;
    handle->anchorMax.x = n;
  }
}

void Slider::OnPointerDrag(Vec2 canvasPoint) {
  Rect r = RectLayout::PlaceOf(gameObject()).canvasRect();
  if (r.width <= 0) return;
  float t = std::clamp((canvasPoint.x - r.x) / r.width, 0.0f, 1.0f);
  SetValue(minValue + t * (maxValue - minValue));
}

void Slider::ReadFields(FieldReader& fields) {
  Selectable::ReadFields(fields);
  fields.Optional("minValue", minValue);
  fields.Optional("maxValue", maxValue);
  fields.Optional("fillRect", fillRect);
  fields.Optional("handleRect", handleRect);
  // Read after the limits, which clamp it; without a "value" field the current value is fitted to
  // them.
  float v = value_;
  fields.Optional("value", v);
  SetValueWithoutNotify(v);
}

}  // namespace ch
