/*
 * Loads a task spot's work time and share from scene fields.
 */
#include "level/TaskObject.h"

namespace ch {

CH_REGISTER_COMPONENT(TaskObject);

void TaskObject::ReadFields(FieldReader& fields) {
  fields("timeToDone", timeToDone);
  fields("percent", percent);
}

}  // namespace ch
