#pragma once
#include "platform/scene.h"
#include "platform/ui.h"

namespace ch {

// A label showing the player's money, refreshed about once a second.
class CurrentMoney : public Component {
 public:
  Ref<Text> txtCurrentMoney;

  void ReadFields(FieldReader& fields) override;
  void Update() override;

 private:
  float timeSinceLastCalled = 0;
  float delay = 1.0f;
};

}  // namespace ch
