#pragma once
#include <cstddef>

#include "platform/scene/GameObject.h"

namespace ch {

// A component of type T on one object, for lookups made every frame. Components are only ever
// added to an object, so the one found stands while their number does: it is looked for again
// only after that number changed.
template <class T>
class KeptComponent {
 public:
  T* Get(const GameObject& object) const {
    const std::size_t count = object.components().size();
    if (seen_ != count) {
      found_ = object.GetComponent<T>();
      seen_ = count;
    }
    return found_;
  }

 private:
  mutable T* found_ = nullptr;
  mutable std::size_t seen_ = 0;  // the number of components found_ was looked for among
};

}  // namespace ch
