#include "ui/PanelSwitch.h"

namespace ch {

CH_REGISTER_COMPONENT(PanelSwitch);

PanelSwitch::PanelSwitch() { RegisterHandler("Show", &PanelSwitch::Show); }

void PanelSwitch::ReadFields(FieldReader& fields) {
  fields("panels", panels);
  fields.Optional("shown", shown);
  if (shown < 0 || shown >= static_cast<int>(panels.size())) fields.Reject("must be the index of one of the panels");
}

void PanelSwitch::Start() { Show(shown); }

void PanelSwitch::Show(int index) {
  if (index < 0 || index >= static_cast<int>(panels.size())) {
    Log::Error("PanelSwitch on '", gameObject().name, "': there is no panel ", index);
    return;
  }
  shown = index;
  for (std::size_t i = 0; i < panels.size(); ++i)
    if (panels[i]) panels[i]->SetActive(static_cast<int>(i) == index);
}

}  // namespace ch
