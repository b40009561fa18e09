#pragma once
#include <array>
#include <cassert>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace ch {

// The armed action of a world button: none, or one or more actions run in the order they were
// added. Owners either replace it (Set), add to it (Append) or disarm it (Clear). Buttons are
// armed and disarmed all through play, so the actions live inside the callback, never on the
// heap: each is a small lambda of pointers and Refs.
class Callback {
 public:
  static constexpr std::size_t kMaxActions = 8;
  static constexpr std::size_t kCaptureBytes = 48;

  template <class F>
  void Set(F action) {
    Clear();
    Append(std::move(action));
  }
  template <class F>
  void Append(F action) {
    static_assert(sizeof(F) <= kCaptureBytes && alignof(F) <= alignof(std::max_align_t),
                  "a button action captures a few pointers or Refs at most");
    static_assert(std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F>,
                  "a button action captures pointers and Refs, which copy as plain bytes");
    assert(count_ < kMaxActions && "a button armed with more actions than it has room for");
    Action& slot = actions_[count_++];
    new (slot.capture) F(std::move(action));
    slot.run = [](const void* capture) { (*static_cast<const F*>(capture))(); };
  }
  void Clear() { count_ = 0; }
  bool isSet() const { return count_ > 0; }
  explicit operator bool() const { return isSet(); }
  std::size_t count() const { return count_; }
  // Runs the actions held when the call starts; an action may re-arm or disarm meanwhile.
  void Invoke() const;

 private:
  struct Action {
    alignas(std::max_align_t) unsigned char capture[kCaptureBytes];
    void (*run)(const void* capture) = nullptr;
  };
  std::array<Action, kMaxActions> actions_{};
  std::size_t count_ = 0;
};

}  // namespace ch
