#include "ui/RateButton.h"

#include "platform/prefs.h"
#include "platform/web.h"
#include "services/DeploymentSettings.h"

namespace ch {

CH_REGISTER_COMPONENT(RateButton);

namespace {
constexpr const char* kKeyRated = "Rated";
}  // namespace

RateButton::RateButton() { RegisterInvoke("OnClick", &RateButton::OnClick); }

void RateButton::OnClick() {
  WebOpener::Get().OpenURL(DeploymentSettings::Get().storePage);
  Prefs::Get().SetString(kKeyRated, kKeyRated);
  Prefs::Get().Flush();
}

}  // namespace ch
