/*
 * Registers the capsule collider and reads its optional radius and height after the base
 * collider's fields.
 */
#include "platform/physics.h"

namespace ch {

CH_REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::ReadFields(FieldReader& fields) {
  Collider::ReadFields(fields);
  fields.Optional("radius", radius_);
  fields.Optional("height", height_);
  NoteFieldsRead();
}

}  // namespace ch
