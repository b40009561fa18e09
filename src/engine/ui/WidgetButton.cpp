#include <utility>

#include "platform/ui.h"

namespace ch {

CH_REGISTER_COMPONENT(Button);

void Button::ReadFields(FieldReader& fields) {
  Selectable::ReadFields(fields);
  fields.Optional("onClick", onClick);
}

void Button::Start() { CheckBindings(onClick, "onClick", false); }

void Button::RemoveAllListeners() {
  listeners_.clear();
  if (clicking_) clearedDuringClick_ = true;
}

// The listeners run from a list of their own, so one that adds or removes listeners (a vent
// button re-armed from its own click) neither disturbs this click nor destroys itself mid-call.
void Button::Click() {
  RunBindings(onClick, "onClick", false, false);
  std::vector<std::function<void()>> running;
  running.swap(listeners_);
  bool outerClicking = std::exchange(clicking_, true);
  bool outerCleared = std::exchange(clearedDuringClick_, false);
  for (auto& listener : running) listener();
  if (!clearedDuringClick_) {
    for (auto& added : listeners_) running.push_back(std::move(added));
    listeners_.swap(running);
  }
  clicking_ = outerClicking;
  clearedDuringClick_ = outerCleared || clearedDuringClick_;
}

}  // namespace ch
