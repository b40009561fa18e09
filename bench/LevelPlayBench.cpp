// A level as it plays: loading the heaviest level of the content (navigation mesh included; built
// every time, or built once and read back from the cache folder as on every later load) and one
// headless frame of it in full play (crew walking and working, the player steering and
// sweeping its radar), with the median, p99 and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "../tests/support/LevelHarness.h"
#include "app/HeapCounter.h"

namespace ch::bench {
namespace {

constexpr float kFrame = test::RuntimeHarness::kFrame;

int TemplateUses(const std::string& scene, const char* name) {
  const std::regex use(std::string(R"("template"\s*:\s*")") + name + "\"");
  return static_cast<int>(std::distance(std::sregex_iterator(scene.begin(), scene.end(), use), std::sregex_iterator()));
}

// The level scene with the most crewmates, then doors, then walls: the most work per frame.
std::string HeaviestLevel() {
  std::string heaviest;
  std::tuple<int, int, int> most{-1, -1, -1};
  for (int n = 1;; ++n) {
    const std::string name = "Level_" + std::to_string(n);
    std::ifstream in(std::filesystem::path(CH_CONTENT_DIR) / "scenes" / (name + ".json"));
    if (!in) break;
    const std::string scene{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::tuple<int, int, int> weight{TemplateUses(scene, "crewmate"), TemplateUses(scene, "door"),
                                           TemplateUses(scene, "wall")};
    if (weight > most) {
      most = weight;
      heaviest = name;
    }
  }
  return heaviest;
}

const std::string& Level() {
  static const std::string level = HeaviestLevel();
  return level;
}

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
    runtime().LoadSceneNow(Level());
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

// Each iteration loads the level again and runs its first frame; only the load is timed.
void TimeLoads(benchmark::State& state, LevelPlay& level) {
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    level.runtime().LoadSceneNow(Level());
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    level.runtime().RunFrame(kFrame);
  }
}

void BM_LevelPlayLoad(benchmark::State& state) {
  LevelPlay level;
  state.SetLabel(Level());
  TimeLoads(state, level);
}

// The level's later loads: its navigation mesh is read back from the cache folder.
void BM_LevelPlayLoadKeptMesh(benchmark::State& state) {
  const std::filesystem::path cache =
      std::filesystem::temp_directory_path() / ("crewhunt-nav-bench-" + std::to_string(::getpid()));
  LevelPlay level;
  RecastNavigation::Active()->UseCacheFolder(cache.string());
  level.runtime().LoadSceneNow(Level());
  level.runtime().RunFrame(kFrame);
  state.SetLabel(Level());
  TimeLoads(state, level);
  std::filesystem::remove_all(cache);
}

// The thread's own processor time: on a busy machine the wall clock also counts the time the
// frame waited for a core.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

void Percentiles(benchmark::State& state, const char* prefix, std::vector<double>& micros) {
  std::sort(micros.begin(), micros.end());
  state.counters[std::string(prefix) + "median_us"] = micros[micros.size() / 2];
  state.counters[std::string(prefix) + "p99_us"] = micros[micros.size() * 99 / 100];
}

void BM_LevelPlayFrame(benchmark::State& state) {
  LevelPlay level;
  state.SetLabel(Level());
  level.Play();
  std::vector<double> micros, cpuMicros;
  micros.reserve(1 << 20);
  cpuMicros.reserve(1 << 20);
  std::size_t allocations = 0;
  for (auto _ : state) {
    if (level.over() || level.playedSeconds() > 60.0f) {
      state.PauseTiming();
      level.Play();
      state.ResumeTiming();
    }
    std::size_t before = HeapCounter::onThisThread();
    const double cpuStart = ThreadSeconds();
    auto start = std::chrono::steady_clock::now();
    level.Frame();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpuSeconds = ThreadSeconds() - cpuStart;
    allocations += HeapCounter::onThisThread() - before;
    state.SetIterationTime(seconds);
    if (micros.size() < micros.capacity()) {
      micros.push_back(seconds * 1e6);
      cpuMicros.push_back(cpuSeconds * 1e6);
    }
  }
  Percentiles(state, "", micros);
  Percentiles(state, "cpu_", cpuMicros);
  state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
}

BENCHMARK(BM_LevelPlayLoad)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelPlayLoadKeptMesh)->UseManualTime()->Unit(benchmark::kMillisecond);
// 1,200 frames of play: 20 seconds, well inside one life of the level.
BENCHMARK(BM_LevelPlayFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace
}  // namespace ch::bench
