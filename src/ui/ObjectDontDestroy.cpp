#include "ui/ObjectDontDestroy.h"

namespace ch {

CH_REGISTER_COMPONENT(ObjectDontDestroy);

// The count includes this component.
void ObjectDontDestroy::Awake() {
  if (Runtime::Get().FindAll<ObjectDontDestroy>().size() < 2) Runtime::Get().KeepAcrossLoads(&gameObject());
  else Runtime::Get().Destroy(&gameObject());
}

}  // namespace ch
