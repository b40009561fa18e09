/*
 * Gives characters a Die and a Move that do nothing unless overridden, and loads two optional
 * references.
 */
#include "level/Character.h"

namespace ch {

void Character::Die(Vec3 /*_point*/) {}

void Character::Move() {}

void Character::ReadFields(FieldReader& fields) {
  fields.Optional("animationController", animationController);
  fields.Optional("mRigidbody", mRigidbody);
}

}  // namespace ch
