#pragma once
#include <vector>

#include "platform/scene.h"
#include "platform/ui.h"

namespace ch {

// Shows one of several panels and hides the others (the shop's hat, skin and pet lists behind
// their tabs), and marks the tab of the panel shown.
class PanelSwitch : public Component {
 public:
  std::vector<Ref<GameObject>> panels;
  std::vector<Ref<Image>> tabs;  // optional: one per panel, in the same order
  Color tabColor{0.55f, 0.58f, 0.68f, 1};
  Color selectedTabColor{1, 0.78f, 0.2f, 1};
  int shown = 0;  // the panel shown when the scene starts

  PanelSwitch();
  void ReadFields(FieldReader& fields) override;
  void Start() override;

  // Bound to the tabs with the panel's index.
  void Show(int index);
  // Bound to the page buttons: turns the page of the panel shown (one with a GridLayout).
  void Page(int delta);
};

}  // namespace ch
