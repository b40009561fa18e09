#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/HeapCounter.h"
#include "platform/Services.h"
#include "platform/scene.h"

namespace ch::bench {
namespace {

class Spinner : public Component {
 public:
  void Update() override {
    Vec3 p = transform().localPosition();
    p.x += Time::deltaTime();
    transform().SetLocalPosition(p);
  }
};

// Frames of a runtime with `objects` objects that each update; reports heap allocations per frame.
void RunFrames(benchmark::State& state, int objects) {
  Runtime runtime(RuntimeSettings{CH_CONTENT_DIR, 1});
  InstalledServices services({.clock = &runtime});
  for (int i = 0; i < objects; ++i) runtime.CreateObject("spinner")->AddComponent<Spinner>();
  for (int i = 0; i < 10; ++i) runtime.RunFrame(1.0f / 60.0f);  // past every Start
  std::size_t before = HeapCounter::onThisThread();
  for (auto _ : state) runtime.RunFrame(1.0f / 60.0f);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(double(HeapCounter::onThisThread() - before) / double(state.iterations()));
}

void BM_FrameEmptyScene(benchmark::State& state) { RunFrames(state, 0); }
void BM_Frame1000Updating(benchmark::State& state) { RunFrames(state, 1000); }

// Destroying `objects` objects of two components each at the end of one frame, as a scene
// unload does; the time per object stays flat as the count grows.
void BM_DestroyObjects(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  Runtime runtime(RuntimeSettings{CH_CONTENT_DIR, 1});
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<GameObject*> made;
    for (int i = 0; i < objects; ++i) {
      made.push_back(runtime.CreateObject("spinner"));
      made.back()->AddComponent<Spinner>();
      made.back()->AddComponent<Spinner>();
    }
    state.ResumeTiming();
    for (GameObject* o : made) runtime.Destroy(o);
    runtime.RunFrame(1.0f / 60.0f);
  }
  state.SetItemsProcessed(state.iterations() * objects);
}

BENCHMARK(BM_FrameEmptyScene);
BENCHMARK(BM_Frame1000Updating);
BENCHMARK(BM_DestroyObjects)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ch::bench
