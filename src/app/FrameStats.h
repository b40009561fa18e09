#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace ch {

// Figures of a run for --bench: wall time and heap allocations of each frame, leaving out the
// frames of a load (the one that loads a scene and the next, which starts its objects, and those
// of the loading screen the game opens with, which reads the saves and starts the services),
// and the peak memory.
class FrameStats {
 public:
  static constexpr const char* kLoadingScene = "Loading";

  FrameStats();
  // Runs one frame of the runtime and measures it.
  void RunFrame(Runtime& runtime, float dt);
  void CountDrawCalls(int calls) { drawCalls_ += calls; }
  // One line a script can read; `more` (figures of the window's own) goes at its end.
  void Print(const std::string& more = "") const;

 private:
  std::vector<float> frameMicros_;
  std::uint64_t allocations_ = 0;
  long drawCalls_ = 0;
  long frames_ = 0;
  long scenesStarted_ = 0;
};

}  // namespace ch
