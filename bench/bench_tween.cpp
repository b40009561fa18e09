// 10,000 live tweens of every kind advancing one frame, with the heap allocations of each advance.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/HeapCounter.h"
#include "engine/tween/TweenManager.h"
#include "platform/Services.h"
#include "platform/scene.h"

namespace ch {
namespace {

constexpr int kTweens = 10000;

// One tween per object, cycling through the kinds the game uses; all loop forever so none ends.
void StartTween(TweenManager& tweens, GameObject& object, float& value, long& updates, int i) {
  static constexpr Vec3 kPath[] = {Vec3(200, 100, 0), Vec3(0, 400, 0)};
  Transform& t = object.transform();
  // Durations run from 0.5 s to 2.5 s in steps of 0.5: i = 7 gives 7 % 5 = 2, so 1.5 s. The mix
  // keeps the tweens from all turning round in the same frame.
  const float duration = 0.5f + static_cast<float>(i % 5) * 0.5f;
  Tweener tween = [&]() -> Tweener {
    // With 10,000 tweens each of the eight kinds gets 1,250.
    switch (i % 8) {
      case 0:
        return tweens.Move(t, Vec3(1, 2, 3), duration);
      case 1:
        return tweens.MoveLocalX(t, 0.0f, duration);
      case 2:
        return tweens.MoveLocalY(t, -0.8f, duration);
      case 3:
        return tweens.Scale(t, Vec3(1.3f), duration);
      case 4:
        return tweens.Rotate(t, Vec3(0, 0, 360), duration, RotateMode::FullTurn);
      case 5:
        return tweens.Rotate(t, Vec3(0, 90, 0), duration, RotateMode::Shortest);
      case 6:
        return tweens.LocalPath(t, kPath, duration, PathMode::SideView2D, 10);
      default:
        return tweens.Float([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, duration, &object);
    }
  }();
  tween.SetLoops(-1, LoopType::Yoyo).SetEase(i % 3 == 0 ? Ease::Linear : Ease::OutQuad);
  // Even indices meet only the even cases above, so the callback lands on half the tweens and
  // never on the LocalX, Scale, Shortest or Float ones.
  if (i % 2 == 0) tween.OnUpdate([&updates] { ++updates; });
}

void BM_Tween10k(benchmark::State& state) {
  Runtime runtime(RuntimeSettings{CH_CONTENT_DIR, 1});
  TweenManager tweens(kTweens);
  InstalledServices services({.tweens = &tweens, .clock = &runtime});
  // Sized once and never grown: the Float tweens hold references to these elements, which a
  // reallocation would leave dangling.
  std::vector<float> values(kTweens, 0.0f);
  long updates = 0;
  for (int i = 0; i < kTweens; ++i) {
    GameObject* object = runtime.CreateObject("Tweened");
    StartTween(tweens, *object, values[static_cast<std::size_t>(i)], updates, i);
  }
  // Run before the loop, so the work of a first advance enters neither the time nor the allocation
  // count.
  tweens.AdvanceTweens(1.0f / 60.0f);  // every tween reads its start values
  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t before = HeapCounter::onThisThread();
    tweens.AdvanceTweens(1.0f / 60.0f);
    // Only the difference across the advance is added, so allocations made by the setup or the
    // benchmark loop stay out; kAvgIterations later divides the sum by the number of iterations.
    allocations += HeapCounter::onThisThread() - before;
  }
  benchmark::DoNotOptimize(updates);
  state.counters["tweens"] = static_cast<double>(tweens.activeCount());
  state.counters["allocs_per_advance"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Tween10k)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ch
