/*
 * A press on the button, bound by the name "OnClick", opens the privacyPage address from
 * DeploymentSettings.
 */
#include "ui/PolicyButton.h"

#include "platform/web.h"
#include "services/DeploymentSettings.h"

namespace ch {

CH_REGISTER_COMPONENT(PolicyButton);

PolicyButton::PolicyButton() { RegisterInvoke("OnClick", &PolicyButton::OnClick); }

void PolicyButton::OnClick() { WebOpener::Get().OpenURL(DeploymentSettings::Get().privacyPage); }

}  // namespace ch
