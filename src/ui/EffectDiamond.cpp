/*
 * Starts a burst by switching on the icons, which then fly and land by themselves.
 */
#include "ui/EffectDiamond.h"

#include "ui/DiamondFly.h"

namespace ch {

CH_REGISTER_COMPONENT(EffectDiamond);

void EffectDiamond::ReadFields(FieldReader& fields) {
  fields("arrayDiamond", arrayDiamond);
  fields.Optional("numPerDiamond", numPerDiamond);
  fields.Optional("textDiamond", textDiamond);
}

void EffectDiamond::StartEffect() { ShowDiamondFly(); }

void EffectDiamond::ShowDiamondFly() {
  if (textDiamond) textDiamond->SetActive(false);
  for (Ref<DiamondFly>& icon : arrayDiamond) {
    // Set before SetActive, whose switch-on starts the flight in DiamondFly::OnEnable.
    icon->diamond = numPerDiamond;
    icon->gameObject().SetActive(true);
  }
}

}  // namespace ch
