/*
 * Dresses a report scene character once in Start, sets off its reaction, and turns its panel to
 * the camera every frame. The panel itself is shown and hidden from outside, through handlers
 * registered by name.
 */
#include "level/CharReport.h"

#include "level/CameraFacing.h"
#include "level/MaterialTint.h"

namespace ch {

CH_REGISTER_COMPONENT(CharReport);

CharReport::CharReport() {
  // Registered in the constructor, so the names are known before a widget's Start checks its
  // bindings; they must match the names the scene uses.
  RegisterInvoke("ShowHUD", &CharReport::ShowHUD);
  RegisterInvoke("HideHUD", &CharReport::HideHUD);
  RegisterInvoke("ShowHUDAnswer", &CharReport::ShowHUDAnswer);
}

void CharReport::ReadFields(FieldReader& fields) {
  fields("color", color);
  fields("bodyRender", bodyRender);
  fields("backPack", backPack);
  fields("bodyAnimator", bodyAnimator);
  fields("canvasHUD", canvasHUD);
  fields("typeScare", typeScare);
  fields("isMain", isMain);
}

void CharReport::Start() {
  if (!isMain) {
    MaterialTint::TintFirstOfAll(*bodyRender, color);
    MaterialTint::TintSingle(*backPack, color);
  }
  Scare();
}

void CharReport::Update() { CameraFacing::Apply(canvasHUD->transform()); }

void CharReport::Scare() {
  // Only one of the two flags is raised, and neither is lowered again here.
  if (typeScare == 1) bodyAnimator->SetBool(kScare, true);
  else bodyAnimator->SetBool(kSurprise, true);
}

void CharReport::ShowHUD() { canvasHUD->gameObject().SetActive(true); }

void CharReport::HideHUD() { canvasHUD->gameObject().SetActive(false); }

void CharReport::ShowHUDAnswer() { canvasHUD->gameObject().SetActive(false); }

}  // namespace ch
