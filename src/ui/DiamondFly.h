#pragma once
#include "platform/scene.h"
#include "platform/ui.h"

namespace ch {

// One currency icon of a burst: each time it is switched on it flies, after a random delay,
// from a scattered start along a curve to the money label, reports its arrival to the level's
// UIManager (if the scene has one) and switches itself off.
class DiamondFly : public Component {
 public:
  static constexpr float kFlightSeconds = 0.5f;

  Ref<RectTransform> rTransform;
  Vec3 des{0.0f};        // the destination, in the parent's space
  float amountPos = 0;   // half-width of the horizontal scatter of the start
  int diamond = 0;       // the amount this icon stands for

  void ReadFields(FieldReader& fields) override;
  void OnEnable() override;

 private:
  void ScatterStart();
  Vec3 BendPoint(Vec3 start) const;
  void Land();

  // The upper bound of the next start delay; each flight replaces it with the delay it drew,
  // so later flights of the same icon wait no longer than the last one.
  float timeStart = 0.8f;
};

}  // namespace ch
