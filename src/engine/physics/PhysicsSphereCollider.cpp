/*
 * Registers the sphere collider and reads its optional radius after the base collider's fields.
 */
#include "platform/physics.h"

namespace ch {

CH_REGISTER_COMPONENT(SphereCollider);

void SphereCollider::ReadFields(FieldReader& fields) {
  Collider::ReadFields(fields);
  fields.Optional("radius", radius_);
  NoteFieldsRead();
}

}  // namespace ch
