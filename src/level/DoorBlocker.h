#pragma once
#include <string>
#include <vector>

#include "level/Door.h"
#include "platform/navigation.h"
#include "platform/physics.h"

namespace ch {

// What a closed door blocks: it listens to the door's "Open" and "Close" triggers and switches
// the panels' colliders (the player) and the doorway's navigation gate (the crewmates).
class DoorBlocker : public Component {
 public:
  Ref<Door> door;
  std::vector<Ref<Collider>> panels;
  Ref<NavGate> gate;

  void Awake() override;
  void ReadFields(FieldReader& fields) override;

  bool blocking() const { return blocking_; }

 private:
  void OnDoorTrigger(const std::string& trigger);
  void Apply(bool open);

  bool blocking_ = false;
};

}  // namespace ch
