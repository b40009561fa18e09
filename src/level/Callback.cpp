#include "level/Callback.h"

namespace ch {

void Callback::Set(std::function<void()> action) {
  actions_.clear();
  actions_.push_back(std::move(action));
}

void Callback::Append(std::function<void()> action) { actions_.push_back(std::move(action)); }

void Callback::Invoke() const {
  const std::vector<std::function<void()>> snapshot = actions_;
  for (const auto& action : snapshot) action();
}

}  // namespace ch
