/*
 * Passes a gate's open state on to the active navigation, if there is one; setting the state it
 * already has does nothing, and destruction makes the navigation forget it.
 */
#include "backends/recast/RecastNavigation.h"
#include "platform/navigation.h"

namespace ch {

CH_REGISTER_COMPONENT(NavGate);

void NavGate::ReadFields(FieldReader& fields) {
  NavVolume::ReadFields(fields);
  fields.Optional("isOpen", open_);
}

void NavGate::OnDestroy() {
  if (RecastNavigation* navigation = RecastNavigation::Active()) navigation->ForgetGate(*this);
}

void NavGate::SetOpen(bool open) {
  if (open == open_) return;
  open_ = open;
  if (RecastNavigation* navigation = RecastNavigation::Active()) navigation->SetGateOpen(*this, open);
}

}  // namespace ch
