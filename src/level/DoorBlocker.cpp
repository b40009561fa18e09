#include "level/DoorBlocker.h"

#include "progress/Constant.h"

namespace ch {

CH_REGISTER_COMPONENT(DoorBlocker);

void DoorBlocker::ReadFields(FieldReader& fields) {
  fields("door", door);
  fields("panels", panels);
  fields.Optional("gate", gate);
}

// The door starts as the scene sets it; from then on its triggers decide.
void DoorBlocker::Awake() {
  door->mAnimator->AddTriggerListener([this](const std::string& trigger) { OnDoorTrigger(trigger); }, this);
  Apply(door->isOpen);
}

void DoorBlocker::OnDoorTrigger(const std::string& trigger) {
  if (trigger == Constant::ANIM_OPEN_DOOR) Apply(true);
  else if (trigger == Constant::ANIM_CLOSE_DOOR) Apply(false);
}

void DoorBlocker::Apply(bool open) {
  blocking_ = !open;
  for (const Ref<Collider>& panel : panels)
    if (panel) panel->SetEnabled(!open);
  if (gate) gate->SetOpen(open);
}

}  // namespace ch
