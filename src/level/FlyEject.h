#pragma once
#include "platform/physics.h"
#include "platform/scene.h"

namespace ch {

// The ejected character of the eject scene: it tumbles with a random spin and slides to the
// middle while the camera drifts sideways.
class FlyEject : public Component {
 public:
  static constexpr float kMaxSpin = 2.0f;
  static constexpr float kSlideSeconds = 3.0f;
  static constexpr float kDriftSpeed = 0.8f;  // units per second along the camera's right

  Ref<Rigidbody> mRigidbody;
  Vec3 vt{0.0f};
  Ref<GameObject> camTransform;

  FlyEject();
  void Start() override;
  void Update() override;
  void ReadFields(FieldReader& fields) override;

  void MoveCam() { isMoveCam = true; }
  bool cameraDrifting() const { return isMoveCam; }

 private:
  bool isMoveCam = false;
};

}  // namespace ch
