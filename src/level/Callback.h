#pragma once
#include <cstddef>
#include <functional>
#include <vector>

namespace ch {

// The armed action of a world button: none, or one or more actions run in the order they were
// added. Owners either replace it (Set), add to it (Append) or disarm it (Clear).
class Callback {
 public:
  void Set(std::function<void()> action);
  void Append(std::function<void()> action);
  void Clear() { actions_.clear(); }
  bool isSet() const { return !actions_.empty(); }
  explicit operator bool() const { return isSet(); }
  std::size_t count() const { return actions_.size(); }
  // Runs the actions held when the call starts; an action may re-arm or disarm meanwhile.
  void Invoke() const;

 private:
  std::vector<std::function<void()>> actions_;
};

}  // namespace ch
