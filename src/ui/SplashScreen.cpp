#include "ui/SplashScreen.h"

#include "progress/GameManager.h"

namespace ch {

CH_REGISTER_COMPONENT(SplashScreen);

void SplashScreen::Awake() { TakeInstance(); }

// Leaving the loading screen is the moment to drop what start-up needed and nothing keeps.
void SplashScreen::OnDestroy() {
  ReleaseInstance();
  Runtime::Get().ReleaseMemory();
}

void SplashScreen::ReadFields(FieldReader& fields) {
  fields("sliderLoading", sliderLoading);
  fields.Require<GameManager>("GameManager");  // whose start-up the slider shows and which moves on
}

}  // namespace ch
