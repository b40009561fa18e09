#pragma once
// The browser owns the loop: it calls the game once per display frame (requestAnimationFrame)
// and gets control back after each. Each frame's time is kept for the page to read
// (Module.crewhunt.frames, milliseconds), with the moment the first frame was done.
#include <functional>

namespace ch {

class WebMainLoop {
 public:
  // Calls `frame` once per display frame until it returns false, then `finished`. Never returns:
  // what called it is left for the browser's event loop, so its state must not be on the stack.
  [[noreturn]] static void Run(std::function<bool()> frame, std::function<void()> finished);

 private:
  WebMainLoop(std::function<bool()> frame, std::function<void()> finished)
      : frame_(std::move(frame)), finished_(std::move(finished)) {}
  static void Tick(void* loop);

  std::function<bool()> frame_;
  std::function<void()> finished_;
};

}  // namespace ch
