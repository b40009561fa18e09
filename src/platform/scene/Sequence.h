#pragma once
#include <coroutine>
#include <exception>
#include <utility>

#include "platform/scene/SequenceFrames.h"

namespace ch {

// A resumable sequence: a coroutine that waits between its steps with `co_await WaitSeconds{s}`
// or `co_await NextFrame{}`. Started by Component::StartSequence; it stops when its object is
// destroyed or deactivated.
class Sequence {
 public:
  struct promise_type {
    double resumeAt = 0;   // game time at which a WaitSeconds is over
    long resumeFrame = 0;  // frame from which a NextFrame is over
    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
    static void* operator new(std::size_t size) { return SequenceFrames::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { SequenceFrames::Free(frame, size); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { Reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  Handle release() { return std::exchange(handle_, {}); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

double SequenceNow();
long SequenceFrame();

struct WaitSeconds {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().resumeAt = SequenceNow() + seconds;
    h.promise().resumeFrame = 0;
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().resumeAt = 0;
    h.promise().resumeFrame = SequenceFrame() + 1;
  }
  void await_resume() const noexcept {}
};

}  // namespace ch
