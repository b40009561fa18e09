/*
 * Passes a collider's enable, disable and destroy hooks on to the current physics world, doing
 * nothing when there is none, and reads the fields its shapes have in common.
 */
#include "platform/physics.h"

namespace ch {

Rigidbody* Collider::attachedRigidbody() const {
  // The search starts at the collider's own object and climbs to the root; a disabled body is
  // passed over in favour of one further up.
  for (Transform* t = &transform(); t; t = t->parent())
    if (Rigidbody* body = t->gameObject().GetComponent<Rigidbody>(); body && body->enabled()) return body;
  return nullptr;
}

void Collider::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::current()) world->AddCollider(*this);
}

void Collider::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::current()) world->RemoveCollider(*this);
}

void Collider::OnDestroy() {
  if (PhysicsWorld* world = PhysicsWorld::current()) world->ColliderDestroyed(*this);
}

void Collider::ReadFields(FieldReader& fields) {
  fields.Optional("center", center_);
  fields.Optional("isTrigger", isTrigger_);
  NoteFieldsRead();
}

}  // namespace ch
