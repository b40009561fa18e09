#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "platform/Services.h"
#include "platform/scene.h"

namespace ch::bench {
namespace {

class Spinner : public Component {
 public:
  void Update() override { transform().localPosition.x += Time::deltaTime(); }
};

// Frames of a runtime with `objects` objects that each update; reports heap allocations per frame.
void RunFrames(benchmark::State& state, int objects) {
  Runtime runtime(RuntimeSettings{CH_CONTENT_DIR, 1});
  InstalledServices services({.clock = &runtime});
  for (int i = 0; i < objects; ++i) runtime.CreateObject("spinner")->AddComponent<Spinner>();
  for (int i = 0; i < 10; ++i) runtime.RunFrame(1.0f / 60.0f);  // past every Start
  std::size_t before = AllocationCounter::count();
  for (auto _ : state) runtime.RunFrame(1.0f / 60.0f);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(double(AllocationCounter::count() - before) / double(state.iterations()));
}

void BM_FrameEmptyScene(benchmark::State& state) { RunFrames(state, 0); }
void BM_Frame1000Updating(benchmark::State& state) { RunFrames(state, 1000); }

BENCHMARK(BM_FrameEmptyScene);
BENCHMARK(BM_Frame1000Updating);

}  // namespace
}  // namespace ch::bench
