#pragma once
#include <vector>

#include "platform/scene.h"

namespace ch {

// Shows one of several panels and hides the others (the shop's hat, skin and pet lists behind
// their tabs).
class PanelSwitch : public Component {
 public:
  std::vector<Ref<GameObject>> panels;
  int shown = 0;  // the panel shown when the scene starts

  PanelSwitch();
  void ReadFields(FieldReader& fields) override;
  void Start() override;

  // Bound to the tabs with the panel's index.
  void Show(int index);
};

}  // namespace ch
