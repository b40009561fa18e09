#pragma once
#include "platform/scene.h"
#include "platform/scene/Singleton.h"
#include "platform/ui.h"

namespace ch {

// The loading screen: its bar rises as the start-up sequence goes through its steps.
class SplashScreen : public Component, public Singleton<SplashScreen> {
 public:
  Ref<Slider> sliderLoading;

  void Awake() override;
  void OnDestroy() override;
  void ReadFields(FieldReader& fields) override;

 private:
  void RaiseBar(float step);
};

}  // namespace ch
