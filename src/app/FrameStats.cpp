#include "app/FrameStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

#include "app/HeapCounter.h"

namespace ch {

namespace {
// Room for an hour of frames at 60 per second before the record stops growing.
constexpr std::size_t kRecordedFrames = 60 * 60 * 60;
}  // namespace

FrameStats::FrameStats() { frameMicros_.reserve(kRecordedFrames); }

void FrameStats::RunFrame(Runtime& runtime, float dt) {
  const long loads = runtime.scenesLoaded();
  // Start() of every object of a scene runs in the frame after the load: load work, not play.
  const bool startsScene = loads != scenesStarted_;
  scenesStarted_ = loads;
  const std::uint64_t heapBefore = HeapCounter::onThisThread();
  const auto begin = std::chrono::steady_clock::now();
  runtime.RunFrame(dt);
  const auto end = std::chrono::steady_clock::now();
  const std::uint64_t heapAfter = HeapCounter::onThisThread();
  if (startsScene || runtime.scenesLoaded() != loads || runtime.sceneName() == kLoadingScene) return;
  ++frames_;
  allocations_ += heapAfter - heapBefore;
  if (frameMicros_.size() < frameMicros_.capacity())
    frameMicros_.push_back(std::chrono::duration<float, std::micro>(end - begin).count());
}

void FrameStats::Print(const std::string& more) const {
  std::vector<float> sorted = frameMicros_;
  std::sort(sorted.begin(), sorted.end());
  auto at = [&](double q) {
    return sorted.empty() ? 0.0f : sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(q * double(sorted.size())))];
  };
  const double frames = frames_ > 0 ? double(frames_) : 1.0;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("bench: frames %ld, frame median %.1f us, p99 %.1f us, heap allocations per frame %g, rss %ld KiB", frames_,
              at(0.5), at(0.99), double(allocations_) / frames, usage.ru_maxrss);
  if (drawCalls_ > 0) std::printf(", draw calls per frame %.1f", double(drawCalls_) / frames);
  std::printf("%s\n", more.c_str());
}

}  // namespace ch
