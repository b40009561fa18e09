#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Runtime.h"

namespace ch {

// The process-wide `Instance` slot of a manager component. A weak reference, so it reads as
// none once its object is gone instead of dangling.
template <class T>
class Singleton {
 public:
  static inline Ref<T> Instance;

 protected:
  // Call from Awake: takes the slot, or destroys this component's object when another copy
  // already holds it. False for the copy that is going away.
  bool TakeInstance() {
    T* self = static_cast<T*>(this);
    if (Instance && Instance.get() != self) {
      Runtime::Get().Destroy(&self->gameObject());
      return false;
    }
    Instance = self;
    return true;
  }
  bool IsInstance() const { return Instance.get() == static_cast<const T*>(this); }
  // For managers that give up the slot when destroyed.
  void ReleaseInstance() {
    if (IsInstance()) Instance = nullptr;
  }
};

}  // namespace ch
