/*
 * LateUpdate compares the screen and the part with the last fit, and Fit moves the camera when
 * either differs. Fit picks the largest of three distances (the scene's own, the one the height
 * needs and the one the width needs), then shifts the camera so the box lands in the part's
 * middle.
 */
#include "ui/FitCamera.h"

#include <algorithm>
#include <cmath>

namespace ch {

CH_REGISTER_COMPONENT(FitCamera);

void FitCamera::ReadFields(FieldReader& fields) {
  fields("center", center);
  fields("size", size);
  if (!(size.x > 0 && size.y > 0)) fields.Reject("both sides must be above 0");
  fields.Optional("area", area);
  fields.Optional("fill", fill);
  if (!(fill > 0 && fill <= 1)) fields.Reject("must be above 0 and at most 1");
}

// Measured before the first fit; taken later, it would make a fitted distance the new minimum and
// keep the camera from coming closer again.
void FitCamera::Awake() { nearest_ = Distance(center, transform().position()); }

Rect FitCamera::Part() const {
  if (area) return UiLayout::ScreenRect(*area);
  return Rect{0, 0, float(Screen::width()), float(Screen::height())};
}

// Refits only when the screen or the part changed, so the scene's own camera moves stay.
void FitCamera::LateUpdate() {
  if (Screen::width() == screenWidth_ && Screen::height() == screenHeight_ && Part() == fitted_) return;
  Fit();
}

void FitCamera::Fit() {
  const Camera* camera = GetComponent<Camera>();
  const Rect part = Part();
  screenWidth_ = Screen::width();
  screenHeight_ = Screen::height();
  fitted_ = part;
  if (!camera || part.width <= 0 || part.height <= 0 || screenWidth_ <= 0 || screenHeight_ <= 0) return;
  const float w = float(screenWidth_), h = float(screenHeight_);
  const float tanHalf = std::tan(Radians(camera->fieldOfView) * 0.5f), aspect = w / h;
  // The part in view coordinates: -1 to 1 across the screen.
  const Vec2 mid((part.x + part.width * 0.5f) / w * 2 - 1, (part.y + part.height * 0.5f) / h * 2 - 1);
  const Vec2 half(part.width / w * fill, part.height / h * fill);
  // With height 2, a 60 degree field of view (tanHalf 0.577) and half.y 0.9, the height needs 1 /
  // (0.9 * 0.577) = 1.93 units.
  const float distance =
      std::max({nearest_, size.y * 0.5f / (half.y * tanHalf), size.x * 0.5f / (half.x * tanHalf * aspect)});
  const Quat turn = transform().rotation();
  const Vec3 forward = turn * Vec3(0, 0, 1), up = turn * Vec3(0, 1, 0), right = turn * Vec3(1, 0, 0);
  // Moving the camera left puts the box right of the screen's middle, hence the minus signs.
  transform().SetPosition(center - forward * distance - right * (mid.x * distance * tanHalf * aspect) -
                          up * (mid.y * distance * tanHalf));
}

}  // namespace ch
