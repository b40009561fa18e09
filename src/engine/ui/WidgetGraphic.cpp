/*
 * Loads the colour and raycast flag shared by graphics, both optional.
 */
#include "platform/ui.h"

namespace ch {

void Graphic::ReadFields(FieldReader& fields) {
  fields.Optional("color", color);
  fields.Optional("raycastTarget", raycastTarget);
}

}  // namespace ch
