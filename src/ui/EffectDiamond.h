#pragma once
#include <vector>

#include "platform/scene.h"

namespace ch {

class DiamondFly;

// A burst of currency icons flying to the money label; each icon reports its own arrival.
class EffectDiamond : public Component {
 public:
  std::vector<Ref<DiamondFly>> arrayDiamond;  // inactive until the burst; the win popup counts on six
  int numPerDiamond = 0;                      // set by the caller before each burst
  Ref<GameObject> textDiamond;                // optional; hidden when the burst starts

  void ReadFields(FieldReader& fields) override;

  void StartEffect();
  // An icon still flying from an earlier burst is left alone, so it reports only once.
  void ShowDiamondFly();
};

}  // namespace ch
