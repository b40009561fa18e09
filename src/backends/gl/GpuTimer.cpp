/*
 * Times frames with a ring of elapsed-time queries, where next_ is the slot to use and pending_
 * marks slots whose result has not been read. Where queries are unsuitable none are created, and a
 * zero queries_[0] turns Begin and End into no-ops.
 */
#include "backends/gl/GpuTimer.h"

#include <cstring>

namespace ch {

bool GpuTimer::TimesWholeFrames() {
  if (!epoxy_is_desktop_gl()) return false;
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return renderer && !std::strstr(renderer, "llvmpipe") && !std::strstr(renderer, "softpipe");
}

GpuTimer::GpuTimer() {
  if (TimesWholeFrames()) glGenQueries(kInFlight, queries_);
}

GpuTimer::~GpuTimer() {
  if (queries_[0]) glDeleteQueries(kInFlight, queries_);
}

void GpuTimer::Collect(int slot) {
  if (!pending_[slot]) return;
  GLint ready = 0;
  glGetQueryObjectiv(queries_[slot], GL_QUERY_RESULT_AVAILABLE, &ready);
  // Asking for an unfinished result would block, so the slot stays pending until a later Begin.
  if (!ready) return;
  GLuint64 nanoseconds = 0;
  glGetQueryObjectui64v(queries_[slot], GL_QUERY_RESULT, &nanoseconds);
  lastMicros_ = float(double(nanoseconds) / 1000.0);
  pending_[slot] = false;
}

void GpuTimer::Begin() {
  if (!queries_[0] || timing_) return;
  // Going oldest to newest leaves the most recent finished time in lastMicros_.
  for (int k = 0; k < kInFlight; ++k) Collect((next_ + k) % kInFlight);  // oldest first
  timing_ = !pending_[next_];
  if (timing_) glBeginQuery(GL_TIME_ELAPSED, queries_[next_]);
}

void GpuTimer::End() {
  if (!timing_) return;
  glEndQuery(GL_TIME_ELAPSED);
  pending_[next_] = true;
  next_ = (next_ + 1) % kInFlight;
  timing_ = false;
}

}  // namespace ch
