#pragma once
#include "platform/animation.h"
#include "platform/physics.h"
#include "platform/scene.h"

namespace ch {

// Base of a controllable character: its animation controller and its physics body.
class Character : public Component {
 public:
  Ref<Animator> animationController;
  Ref<Rigidbody> mRigidbody;  // may be absent

  // Reaction of a character to its own death at `_point`; the killer has none.
  virtual void Die(Vec3 _point);
  // One physics step of steered movement; a character that is not steered stays put.
  virtual void Move();
  void ReadFields(FieldReader& fields) override;
};

}  // namespace ch
