/*
 * Runs a button's actions from a copy, because a Set during the call would overwrite the capture
 * in use.
 */
#include "level/Callback.h"

namespace ch {

void Callback::Invoke() const {
  const std::array<Action, kMaxActions> snapshot = actions_;
  const std::size_t count = count_;
  for (std::size_t i = 0; i < count; ++i) snapshot[i].run(snapshot[i].capture);
}

}  // namespace ch
