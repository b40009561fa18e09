/*
 * A press on a star runs everything in OnClickStar: it lights the stars, stores the rated mark,
 * swaps the question for the thanks, may open the store page and schedules HidePopup.
 */
#include "ui/RatingPopup.h"

#include <algorithm>

#include "platform/prefs.h"
#include "progress/Constant.h"
#include "platform/web.h"
#include "services/DeploymentSettings.h"

namespace ch {

CH_REGISTER_COMPONENT(RatingPopup);

RatingPopup::RatingPopup() {
  RegisterHandler("OnClickStar", &RatingPopup::OnClickStar);
  RegisterInvoke("HidePopup", &RatingPopup::HidePopup);
}

void RatingPopup::ReadFields(FieldReader& fields) {
  fields("stars", stars);
  fields("root", root);
  fields("imageRateMe", imageRateMe);
  fields("imageThank", imageThank);
}

void RatingPopup::OnClickStar(int _id) {
  ShowStars(_id);
  Prefs::Get().SetString(Constant::KEY_RATED, Constant::KEY_RATED);
  Prefs::Get().Flush();
  imageRateMe->gameObject().SetActive(false);
  imageThank->gameObject().SetActive(true);
  if (_id >= kStoreStars) WebOpener::Get().OpenURL(DeploymentSettings::Get().storePage);
  // The name must match the one registered in the constructor.
  Invoke("HidePopup", kCloseDelay);
}

// Stars shown by an earlier press stay shown.
void RatingPopup::ShowStars(int count) {
  // Clamped before the cast, since a negative count would become a huge size_t: with five stars,
  // -1 lights none and 7 lights five.
  const auto shown = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(stars.size())));
  for (std::size_t i = 0; i < shown; ++i) stars[i]->SetActive(true);
}

void RatingPopup::HidePopup() { root->SetActive(false); }

}  // namespace ch
