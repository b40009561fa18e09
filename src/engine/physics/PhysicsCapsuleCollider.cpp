#include "platform/physics.h"

namespace ch {

CH_REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::ReadFields(FieldReader& fields) {
  Collider::ReadFields(fields);
  fields.Optional("radius", radius);
  fields.Optional("height", height);
}

}  // namespace ch
