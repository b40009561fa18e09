#pragma once
#include <chrono>
#include <vector>

namespace ch {

// Wall-clock figures of a run for --bench: frame times and peak memory.
class FrameStats {
 public:
  FrameStats() { frameMicros_.reserve(1 << 16); }
  void BeginFrame() { begin_ = std::chrono::steady_clock::now(); }
  void EndFrame();
  void CountDrawCalls(int calls) {
    drawCalls_ += calls;
    maxDrawCalls_ = calls > maxDrawCalls_ ? calls : maxDrawCalls_;
  }
  void Print() const;

 private:
  std::chrono::steady_clock::time_point begin_;
  std::vector<float> frameMicros_;
  long drawCalls_ = 0;
  int maxDrawCalls_ = 0;
};

}  // namespace ch
