/*
 * Binds a press, by name, to loading the "Skin" scene.
 */
#include "ui/SkinButton.h"

namespace ch {

CH_REGISTER_COMPONENT(SkinButton);

SkinButton::SkinButton() { RegisterInvoke("OnClick", &SkinButton::OnClick); }

void SkinButton::OnClick() { Runtime::Get().LoadScene("Skin"); }

}  // namespace ch
