#pragma once
// The time the GL spends on a frame, from timer queries read a few frames later, so that reading
// never waits for the GL. Needs a current context; an OpenGL ES one has no timer queries and
// reports nothing, and neither does a software rasterizer whose queries time one tile, not the
// frame (Mesa's llvmpipe and softpipe).
#include <epoxy/gl.h>

namespace ch {

class GpuTimer {
 public:
  GpuTimer();
  ~GpuTimer();
  GpuTimer(const GpuTimer&) = delete;
  GpuTimer& operator=(const GpuTimer&) = delete;

  // Whether the current context's timer queries give a frame's time.
  static bool TimesWholeFrames();

  // Around the frame's GL work. A frame whose query is still in flight from an earlier frame is
  // not timed.
  void Begin();
  void End();
  // The GL time of the latest frame whose query has finished, in microseconds; 0 until one has.
  float lastMicros() const { return lastMicros_; }

 private:
  static constexpr int kInFlight = 4;
  void Collect(int slot);

  GLuint queries_[kInFlight] = {};
  bool pending_[kInFlight] = {};
  bool timing_ = false;
  int next_ = 0;
  float lastMicros_ = 0;
};

}  // namespace ch
