/*
 * Loads a label's text, size and alignment on top of the shared graphic fields, rejecting values
 * out of range.
 */
#include "platform/strings.h"
#include "platform/ui.h"

namespace ch {

CH_REGISTER_COMPONENT(Text);

void Text::ReadFields(FieldReader& fields) {
  Graphic::ReadFields(fields);
  fields.Optional("text", text);
  // Comes after "text", so a key's looked-up string replaces any literal text.
  if (fields.Optional("key", key)) text = Strings::Get(key);
  fields.Optional("fontSize", fontSize);
  if (fontSize <= 0) fields.Reject("must be above 0");
  fields.Optional("alignment", alignment);
  if (alignment != Align::Left && alignment != Align::Center && alignment != Align::Right)
    fields.Reject("must be 0 (left), 1 (centre) or 2 (right)");
}

}  // namespace ch
