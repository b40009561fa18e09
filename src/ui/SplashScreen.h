#pragma once
#include "platform/scene.h"
#include "platform/ui.h"
#include "progress/Singleton.h"

namespace ch {

// The loading screen: its bar rises as the start-up sequence goes through its steps.
class SplashScreen : public Component, public Singleton<SplashScreen> {
 public:
  Ref<Slider> sliderLoading;

  void Awake() override;
  void OnDestroy() override;
  void ReadFields(FieldReader& fields) override;
};

}  // namespace ch
