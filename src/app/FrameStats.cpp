#include "app/FrameStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace ch {

void FrameStats::EndFrame() {
  auto now = std::chrono::steady_clock::now();
  if (frameMicros_.size() < frameMicros_.capacity())
    frameMicros_.push_back(std::chrono::duration<float, std::micro>(now - begin_).count());
}

void FrameStats::Print() const {
  if (frameMicros_.empty()) return;
  std::vector<float> sorted = frameMicros_;
  std::sort(sorted.begin(), sorted.end());
  auto at = [&](double q) { return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(q * double(sorted.size())))]; };
  double total = std::accumulate(sorted.begin(), sorted.end(), 0.0);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("bench: frames %zu, frame us mean %.1f median %.1f p95 %.1f p99 %.1f max %.1f, "
              "simulated frames per wall second %.0f, peak memory %ld KiB\n",
              sorted.size(), total / double(sorted.size()), at(0.5), at(0.95), at(0.99), sorted.back(),
              double(sorted.size()) / (total / 1e6), usage.ru_maxrss);
  if (drawCalls_ > 0)
    std::printf("bench: draw calls per frame mean %.1f max %d\n", double(drawCalls_) / double(sorted.size()),
                maxDrawCalls_);
}

}  // namespace ch
