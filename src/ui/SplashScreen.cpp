#include "ui/SplashScreen.h"

namespace ch {

CH_REGISTER_COMPONENT(SplashScreen);

void SplashScreen::Awake() { TakeInstance(); }

// Leaving the loading screen is the moment to drop what start-up needed and nothing keeps.
void SplashScreen::OnDestroy() {
  ReleaseInstance();
  Runtime::Get().ReleaseMemory();
}

void SplashScreen::ReadFields(FieldReader& fields) { fields("sliderLoading", sliderLoading); }

}  // namespace ch
