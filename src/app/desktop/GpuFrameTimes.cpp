/*
 * Collects frame times and reads quantiles from a sorted copy.
 */
#include "app/desktop/GpuFrameTimes.h"

#include <algorithm>
#include <cstdio>

namespace ch {

namespace {
// An hour at 60 frames a second, 216000; reserved at once, so adding never reallocates.
constexpr std::size_t kRecordedFrames = 60 * 60 * 60;
}  // namespace

GpuFrameTimes::GpuFrameTimes() { micros_.reserve(kRecordedFrames); }

void GpuFrameTimes::Add(float micros) {
  if (micros > 0 && micros_.size() < micros_.capacity()) micros_.push_back(micros);
}

float GpuFrameTimes::At(double q) const {
  if (micros_.empty()) return 0;
  std::vector<float> sorted = micros_;
  std::sort(sorted.begin(), sorted.end());
  // Of 4 times, q 0.5 picks index 2; q 1 gives 4, which is held to 3.
  return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(q * double(sorted.size())))];
}

std::string GpuFrameTimes::Summary() const {
  if (micros_.empty()) return "";
  char line[96];
  std::snprintf(line, sizeof line, ", gpu frame median %.1f us, p95 %.1f us", At(0.5), At(0.95));
  return line;
}

}  // namespace ch
