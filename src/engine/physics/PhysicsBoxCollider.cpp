/*
 * Registers the box collider and reads its optional size after the base collider's fields.
 */
#include "platform/physics.h"

namespace ch {

CH_REGISTER_COMPONENT(BoxCollider);

void BoxCollider::ReadFields(FieldReader& fields) {
  Collider::ReadFields(fields);
  fields.Optional("size", size_);
  // The base call noted the fields before size was read, so they are noted again.
  NoteFieldsRead();
}

}  // namespace ch
