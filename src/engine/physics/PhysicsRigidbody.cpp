/*
 * Holds a body's motion between its callers and the physics step. The setters record requests,
 * TakeRequests hands them over once and clears them, and StoreStepResult writes back the outcome.
 * The hooks add the body to the current world or remove it.
 */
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

Rigidbody::Requests Rigidbody::TakeRequests() {
  Requests taken;
  // Only a velocity set since the last call is handed over; one left by StoreStepResult does not
  // count as a request.
  if (velocitySet_) taken.velocity = velocity_;
  if (angularVelocitySet_) taken.angularVelocity = angularVelocity_;
  taken.torqueImpulse = torqueImpulse_;
  velocitySet_ = angularVelocitySet_ = false;
  torqueImpulse_ = Vec3(0.0f);
  return taken;
}

void Rigidbody::StoreStepResult(Vec3 velocity, Vec3 angularVelocity) {
  // Written directly, since going through the setters would raise their flags and turn the result
  // into a new request.
  velocity_ = velocity;
  angularVelocity_ = angularVelocity;
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::current()) world->AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::current()) world->RemoveBody(*this);
}

// For a body still enabled when destroyed, this is a second removal, after the one from its own
// OnDisable.
void Rigidbody::OnDestroy() { OnDisable(); }

void Rigidbody::ReadFields(FieldReader& fields) {
  fields.Optional("mass", mass);
  fields.Optional("useGravity", useGravity);
  fields.Optional("isKinematic", isKinematic);
  fields.Optional("freezeRotation", freezeRotation);
}

}  // namespace ch
