/*
 * Tinting is split from showing, so the costly copying can be done beforehand: Active tints again
 * only when its colour differs from the last one applied, then shows the object, starts the
 * blood's growth and schedules HideBodyObject by its registered name.
 */
#include "level/DieObj.h"

#include "level/MaterialTint.h"
#include "platform/tween.h"

namespace ch {

CH_REGISTER_COMPONENT(DieObj);

DieObj::DieObj() { RegisterInvoke("HideBodyObject", &DieObj::HideBodyObject); }

void DieObj::ReadFields(FieldReader& fields) {
  fields("bodyRender", bodyRender);
  fields("bodyRender_1", bodyRender_1);
  fields("backPack", backPack);
  fields("backPack_1", backPack_1);
  fields.Optional("color", color);
  fields("blood", blood);
  fields.Optional("isActive", isActive);
}

void DieObj::Start() {
  if (isActive) Active(color);
}

void DieObj::Tint(Color c) {
  MaterialTint::TintFirstOfAll(*bodyRender, c);
  MaterialTint::TintSingle(*backPack, c);
  MaterialTint::TintSingle(*backPack_1, c);
  MaterialTint::TintSingle(*bodyRender_1, c);
  tinted_ = c;
}

void DieObj::Active(Color c) {
  color = c;
  // While tinted_ is still empty it differs from every colour, so an untinted body gets its tint
  // here.
  if (tinted_ != color) Tint(color);
  gameObject().SetActive(true);
  Invoke("HideBodyObject", kWholeModelSeconds);
  Transform& pool = blood->transform();
  // The goal is relative to the present scale: a pool at 1.0 ends at 1.3.
  Tween::Scale(pool, pool.localScale() * kBloodGrowth, kBloodSeconds);
}

void DieObj::HideBodyObject() {
  bodyRender->gameObject().SetActive(false);
  backPack_1->gameObject().SetActive(false);
}

}  // namespace ch
