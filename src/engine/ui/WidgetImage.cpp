/*
 * Loads an image's sprite and fill settings on top of the shared graphic fields.
 */
#include "platform/ui.h"

namespace ch {

CH_REGISTER_COMPONENT(Image);

void Image::ReadFields(FieldReader& fields) {
  Graphic::ReadFields(fields);
  fields.Optional("sprite", sprite);
  fields.Optional("fillAmount", fillAmount);
  // The range test is negated so that NaN, which fails both comparisons, is rejected too.
  if (!(fillAmount >= 0 && fillAmount <= 1)) fields.Reject("must be from 0 to 1");
  fields.Optional("fillMethod", fillMethod);
  if (fillMethod < Fill::None || fillMethod > Fill::Radial)
    fields.Reject("must be 0 (none), 1 (horizontal), 2 (vertical) or 3 (radial)");
}

}  // namespace ch
