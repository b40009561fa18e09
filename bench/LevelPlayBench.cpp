// A level as it plays: loading the sample level (navigation mesh included) and one headless frame
// of it in full play (crew walking and working, the player steering and sweeping its radar), with
// the median, p99 and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "../tests/support/LevelHarness.h"
#include "AllocationCounter.h"

namespace ch::bench {
namespace {

constexpr float kFrame = test::RuntimeHarness::kFrame;
constexpr const char* kLevel = "Level_1";

// The level platform over the shipped content, the sample level played with the joystick held.
class LevelPlay {
 public:
  LevelPlay() {
    Log::SetQuiet(true);
    platform_.StartLevel({CH_CONTENT_DIR, 3});
  }
  Runtime& runtime() { return *platform_.runtime; }
  // The level loaded and running, the joystick held.
  void Play() {
    startedAt_ = runtime().time();
    runtime().LoadSceneNow(kLevel);
    platform_.Frame();
    platform_.game->gameState = GameState::Running;
    platform_.input.SetKeyboardDirection(Vec2(1, 0));
    for (int i = 0; i < 120; ++i) Frame();
  }
  // One frame, steering the player in a slow circle so that it keeps walking through the rooms.
  void Frame() {
    const float t = runtime().time() * 0.8f;
    platform_.input.SetKeyboardDirection(Vec2(std::cos(t), std::sin(t)));
    platform_.input.NextFrame();
    platform_.Frame();
  }
  bool over() const { return platform_.game->gameState == GameState::GameOver; }
  float playedSeconds() { return runtime().time() - startedAt_; }

 private:
  test::LevelHarness platform_;
  float startedAt_ = 0;
};

void BM_LevelPlayLoad(benchmark::State& state) {
  LevelPlay level;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    level.runtime().LoadSceneNow(kLevel);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    level.runtime().RunFrame(kFrame);
  }
}

void BM_LevelPlayFrame(benchmark::State& state) {
  LevelPlay level;
  level.Play();
  std::vector<double> micros;
  micros.reserve(1 << 20);
  std::size_t allocations = 0;
  for (auto _ : state) {
    if (level.over() || level.playedSeconds() > 60.0f) {
      state.PauseTiming();
      level.Play();
      state.ResumeTiming();
    }
    std::size_t before = AllocationCounter::count();
    auto start = std::chrono::steady_clock::now();
    level.Frame();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    allocations += AllocationCounter::count() - before;
    state.SetIterationTime(seconds);
    if (micros.size() < micros.capacity()) micros.push_back(seconds * 1e6);
  }
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
}

BENCHMARK(BM_LevelPlayLoad)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelPlayFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ch::bench
