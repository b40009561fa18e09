#include "platform/physics.h"

namespace ch {

CH_REGISTER_COMPONENT(Rigidbody);

void Rigidbody::SetVelocity(Vec3 velocity) {
  velocity_ = velocity;
  velocitySet_ = true;
}

void Rigidbody::SetAngularVelocity(Vec3 angularVelocity) {
  angularVelocity_ = angularVelocity;
  angularVelocitySet_ = true;
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::current()) world->AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::current()) world->RemoveBody(*this);
}

void Rigidbody::OnDestroy() { OnDisable(); }

void Rigidbody::ReadFields(FieldReader& fields) {
  fields.Optional("mass", mass);
  fields.Optional("useGravity", useGravity);
  fields.Optional("isKinematic", isKinematic);
  fields.Optional("freezeRotation", freezeRotation);
}

}  // namespace ch
