/*
 * A press opens the store page, then stores and flushes the KEY_RATED mark, the same one
 * RatingPopup sets; the key serves as its own value.
 */
#include "ui/RateButton.h"

#include "platform/prefs.h"
#include "progress/Constant.h"
#include "platform/web.h"
#include "services/DeploymentSettings.h"

namespace ch {

CH_REGISTER_COMPONENT(RateButton);

RateButton::RateButton() { RegisterInvoke("OnClick", &RateButton::OnClick); }

void RateButton::OnClick() {
  WebOpener::Get().OpenURL(DeploymentSettings::Get().storePage);
  Prefs::Get().SetString(Constant::KEY_RATED, Constant::KEY_RATED);
  Prefs::Get().Flush();
}

}  // namespace ch
