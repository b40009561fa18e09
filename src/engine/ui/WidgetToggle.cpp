/*
 * Holds an on/off state, shows it through the checkmark graphic and announces changes, first to
 * scene bindings, then to code listeners. Loading sets the state without announcing it.
 */
#include "platform/ui.h"

namespace ch {

CH_REGISTER_COMPONENT(Toggle);

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  RunBindings(onValueChanged, "onValueChanged", true, isOn_);
  // Each listener gets the state as it is at its turn, so if one flips the toggle, later ones see
  // the new state.
  for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i](isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  UpdateGraphic();
}

void Toggle::UpdateGraphic() {
  if (Graphic* checkmark = graphic.get()) checkmark->SetEnabled(isOn_);
}

void Toggle::Start() { CheckBindings(onValueChanged, "onValueChanged", true); }

void Toggle::ReadFields(FieldReader& fields) {
  Selectable::ReadFields(fields);
  fields.Optional("graphic", graphic);
  fields.Optional("onValueChanged", onValueChanged);
  bool on = isOn_;
  fields.Optional("isOn", on);
  SetIsOnWithoutNotify(on);
}

}  // namespace ch
