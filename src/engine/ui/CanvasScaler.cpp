#include <algorithm>
#include <cmath>

#include "platform/ui.h"

namespace ch {

CH_REGISTER_COMPONENT(CanvasScaler);

// Blending the ratios in log space keeps the scale symmetric: a screen twice as wide and half as
// tall as the reference scales by 1 at a match of 0.5, not by 1.25.
float CanvasScaler::ScaleFactor(int screenWidth, int screenHeight) const {
  if (screenWidth <= 0 || screenHeight <= 0 || !(referenceResolution.x > 0) || !(referenceResolution.y > 0))
    return 1.0f;
  if (matchShorterSide)
    return float(std::min(screenWidth, screenHeight)) / std::min(referenceResolution.x, referenceResolution.y);
  float logWidth = std::log2(float(screenWidth) / referenceResolution.x);
  float logHeight = std::log2(float(screenHeight) / referenceResolution.y);
  float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::ReadFields(FieldReader& fields) {
  fields.Optional("referenceResolution", referenceResolution);
  if (!(referenceResolution.x > 0 && referenceResolution.y > 0)) fields.Reject("must be above 0 in both directions");
  fields.Optional("matchWidthOrHeight", matchWidthOrHeight);
  if (!(matchWidthOrHeight >= 0 && matchWidthOrHeight <= 1)) fields.Reject("must be from 0 to 1");
  fields.Optional("matchShorterSide", matchShorterSide);
}

}  // namespace ch
