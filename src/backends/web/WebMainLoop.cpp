/*
 * Run moves both callbacks to the heap and registers Tick with the browser; Tick times each frame
 * and, once the frame callback returns false, cancels the loop, calls finished and frees the
 * object.
 */
#include "backends/web/WebMainLoop.h"

#include <emscripten.h>

#include <cstdlib>

namespace ch {

namespace {
EM_JS(void, RecordFrame, (double milliseconds), { Module.crewhunt.recordFrame(milliseconds); });
}  // namespace

void WebMainLoop::Run(std::function<bool()> frame, std::function<void()> finished) {
  auto* loop = new WebMainLoop(std::move(frame), std::move(finished));
  // True makes emscripten throw to unwind the caller's stack.
  emscripten_set_main_loop_arg(&WebMainLoop::Tick, loop, 0, true);
  std::abort();  // not reached: the call above hands the stack to the browser
}

void WebMainLoop::Tick(void* arg) {
  auto* loop = static_cast<WebMainLoop*>(arg);
  double start = emscripten_get_now();
  bool more = loop->frame_();
  RecordFrame(emscripten_get_now() - start);
  if (more) return;
  emscripten_cancel_main_loop();
  loop->finished_();
  delete loop;
}

}  // namespace ch
