/*
 * Start gives the body a single random torque impulse and a slide to local x = 0; Update moves the
 * camera object once MoveCam has set the flag.
 */
#include "level/FlyEject.h"

#include "platform/tween.h"

namespace ch {

CH_REGISTER_COMPONENT(FlyEject);

FlyEject::FlyEject() { RegisterInvoke("MoveCam", &FlyEject::MoveCam); }

void FlyEject::ReadFields(FieldReader& fields) {
  fields("mRigidbody", mRigidbody);
  fields("camTransform", camTransform);
}

void FlyEject::Start() {
  vt.x = Random::Range(0.0f, kMaxSpin);
  vt.y = Random::Range(0.0f, kMaxSpin);
  vt.z = Random::Range(0.0f, kMaxSpin);
  mRigidbody->AddTorqueImpulse(vt);
  Tween::MoveLocalX(transform(), 0.0f, kSlideSeconds);
  Invoke("MoveCam", 0.0f);  // the drift starts right after the start
}

void FlyEject::Update() {
  // Scaling by the frame time keeps the drift even: a 0.02 s frame moves it 0.016 units.
  if (isMoveCam) camTransform->transform().Translate(Vec3(kDriftSpeed * Time::deltaTime(), 0.0f, 0.0f));
}

}  // namespace ch
