#pragma once
#include <vector>

#include "platform/scene.h"
#include "platform/ui.h"

namespace ch {

// Asks for a rating with five stars. Any star counts as rated, so the popup is never offered
// again; four or five stars also open the game's store page. The popup closes half a second
// after the press.
class RatingPopup : public Component {
 public:
  static constexpr float kCloseDelay = 0.5f;
  static constexpr int kStoreStars = 4;

  std::vector<Ref<GameObject>> stars;  // first star first
  Ref<GameObject> root;
  Ref<Image> imageRateMe;
  Ref<Image> imageThank;

  RatingPopup();
  void ReadFields(FieldReader& fields) override;

  // Bound to the star buttons with their numbers, 1 to 5.
  void OnClickStar(int _id);
  void HidePopup();

 private:
  void ShowStars(int count);
};

}  // namespace ch
