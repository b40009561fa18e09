#pragma once
#include "platform/scene.h"

namespace ch {

// A task spot: where a crewmate stands to work, how long the work takes and what share of the
// level's task bar it fills.
class TaskObject : public Component {
 public:
  float timeToDone = 0;
  float percent = 0;

  void ReadFields(FieldReader& fields) override;
};

}  // namespace ch
