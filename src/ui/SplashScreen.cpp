#include "ui/SplashScreen.h"

#include "progress/GameManager.h"

namespace ch {

CH_REGISTER_COMPONENT(SplashScreen);

void SplashScreen::Awake() {
  if (TakeInstance()) GameManager::onLoadingStep.Listen(this, [this](float step) { RaiseBar(step); });
}

void SplashScreen::RaiseBar(float step) {
  if (sliderLoading) sliderLoading->SetValue(sliderLoading->value() + step);
}

// Leaving the loading screen is the moment to drop what start-up needed and nothing keeps.
void SplashScreen::OnDestroy() {
  ReleaseInstance();
  Runtime::Get().ReleaseMemory();
}

void SplashScreen::ReadFields(FieldReader& fields) { fields("sliderLoading", sliderLoading); }

}  // namespace ch
