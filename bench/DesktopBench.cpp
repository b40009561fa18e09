// The desktop game drawn under whatever display SDL finds (run it under
//   xvfb-run -a -s "-screen 0 720x1280x24" env LP_NUM_THREADS=2 taskset -c 0,1 crewhunt_bench
//   --benchmark_filter=Desktop
// for Mesa's software GL on two cores). Without a display the desktop benchmarks are skipped.
//   BM_DesktopFirstFrame        start to the first drawn frame: window, content, renderer, the
//                               loading scene and its first frame, with the content cache filled
//                               by an earlier start
//   BM_DesktopFirstFrameNoCache the same on a first start: the content made and its cache written
//   BM_DesktopHeaviestLevel     the bot playing level 40 (most crewmates, doors and bodies) at
//                               720 x 1280: frame times (p50, p95), the GL's own time of a frame
//                               where the driver has timer queries (gpu_p50, gpu_p95), draw calls,
//                               peak memory, and the heap allocations of the drawing per frame.
//                               Mesa's llvmpipe ends a timer query at every tile it finishes, so
//                               it reports no gpu_* (a tile's time is not the frame's).
//                               CREWHUNT_BENCH_FRAMES=N measures N frames instead of 900, for runs
//                               under callgrind
//   BM_ContentBuild             the procedural content alone (no display needed)
//   BM_ContentRead              the same read back from a filled content cache
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/HeapCounter.h"
#include "app/HeadlessPlatform.h"
#include "app/bot/AutoplayBot.h"
#include "backends/gl/GlRenderer.h"
#include "backends/sdl/SdlWindow.h"
#include "content/ProceduralContent.h"
#include "content/ProceduralMotion.h"
#include "platform/Services.h"
#include "platform/prefs.h"
#include "platform/strings.h"
#include "services/DeploymentSettings.h"

namespace ch::bench {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Peak resident memory of the process, in MiB.
double PeakMemory() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

// Forwards the drawing hooks and counts what they allocate.
class CountedDrawing : public FrameSystem {
 public:
  explicit CountedDrawing(FrameSystem& inner) : inner_(inner) {}
  void Draw() override { Counted([this] { inner_.Draw(); }); }
  void EndDraw() override { Counted([this] { inner_.EndDraw(); }); }
  void SceneLeaving() override { inner_.SceneLeaving(); }
  std::size_t allocations = 0;

 private:
  template <class F>
  void Counted(F f) {
    std::size_t before = HeapCounter::onThisThread();
    f();
    allocations += HeapCounter::onThisThread() - before;
  }
  FrameSystem& inner_;
};

// The median and 95th percentile of `milliseconds` as counters named with `prefix`.
void Percentiles(std::vector<double>& milliseconds, benchmark::State& state, const std::string& prefix) {
  if (milliseconds.empty()) return;
  std::sort(milliseconds.begin(), milliseconds.end());
  state.counters[prefix + "p50_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters[prefix + "p95_ms"] = milliseconds[milliseconds.size() * 95 / 100];
}

int FramesToMeasure() {
  const char* frames = std::getenv("CREWHUNT_BENCH_FRAMES");
  int n = frames ? std::atoi(frames) : 0;
  return n > 0 ? n : 900;
}

std::string TempDir() {
  std::string dir = (std::filesystem::temp_directory_path() / "crewhunt-desktop-bench-XXXXXX").string();
  return mkdtemp(dir.data()) ? dir : std::string();
}

// The window, content, renderer and the game's platform for one run.
struct Desktop {
  SdlWindow window;
  std::unique_ptr<AutoplayBot> bot;
  std::unique_ptr<HeadlessPlatform> platform;
  ProceduralMotion motion;
  GlRenderer renderer;
  std::string error;

  bool Start(const std::string& dataDir, int level, const std::string& cacheDir = "") {
    WindowSettings settings;
    settings.vsync = false;
    if (!SdlWindow::DisplayAvailable(error) || !window.Open(settings, error)) return false;
    ProceduralContent::Build(CH_CONTENT_DIR, cacheDir);
    bot = std::make_unique<AutoplayBot>(1);
    platform = std::make_unique<HeadlessPlatform>(dataDir, CH_CONTENT_DIR, 1, bot.get());
    if (level > 0) {
      Prefs::Get().SetInt("Level", level);
      Prefs::Get().Flush();
    }
    if (!renderer.Init(Strings::AllCharacters(CH_CONTENT_DIR), error)) return false;
    platform->runtime().AddSystem(&motion);
    return true;
  }
  void Present(FrameSystem& drawing) {
    platform->runtime().AddSystem(&drawing);
    platform->runtime().AddSystem(&window);
  }
  ~Desktop() {
    platform.reset();
    bot.reset();
  }
};

// One start to the first frame drawn, with the content cache in `cacheDir`.
void FirstFrame(benchmark::State& state, const std::string& cacheDir) {
  std::string dir = TempDir();
  auto start = Clock::now();
  {
    Desktop desktop;
    if (!desktop.Start(dir, 0, cacheDir)) {
      state.SkipWithError(desktop.error.c_str());
      return;
    }
    desktop.Present(desktop.renderer);
    if (!DeploymentSettings::Load() || !desktop.platform->runtime().LoadSceneNow("Loading")) {
      state.SkipWithError("the shipped content does not load");
      return;
    }
    desktop.platform->runtime().RunFrame(1.0f / 60.0f);
    glFinish();
    state.counters["first_frame_ms"] = MillisecondsSince(start);
  }
  std::filesystem::remove_all(dir);
}

void BM_DesktopFirstFrame(benchmark::State& state) {
  const std::string cacheDir = TempDir();
  {
    Runtime runtime(RuntimeSettings{CH_CONTENT_DIR, 1});
    InstalledServices services({.clock = &runtime});
    ProceduralContent::Build(CH_CONTENT_DIR, cacheDir);
    AssetStore::Get().Clear();
  }
  for (auto _ : state) FirstFrame(state, cacheDir);
  std::filesystem::remove_all(cacheDir);
}
BENCHMARK(BM_DesktopFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_DesktopFirstFrameNoCache(benchmark::State& state) {
  const std::string cacheDir = TempDir();
  for (auto _ : state) FirstFrame(state, cacheDir);
  std::filesystem::remove_all(cacheDir);
}
BENCHMARK(BM_DesktopFirstFrameNoCache)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_DesktopHeaviestLevel(benchmark::State& state) {
  std::string dir = TempDir();
  Desktop desktop;
  if (!desktop.Start(dir, 40)) {
    state.SkipWithError(desktop.error.c_str());
    return;
  }
  CountedDrawing counted(desktop.renderer);
  desktop.Present(counted);
  Runtime& runtime = desktop.platform->runtime();
  if (!DeploymentSettings::Load() || !runtime.LoadSceneNow("Loading")) {
    state.SkipWithError("the shipped content does not load");
    return;
  }
  // Into the level and past its first frames (shaders are compiled on first use).
  for (int i = 0; i < 600 && runtime.sceneName() != "Level_40"; ++i) runtime.RunFrame(1.0f / 60.0f);
  for (int i = 0; i < 60; ++i) runtime.RunFrame(1.0f / 60.0f);
  std::vector<double> frames, gpuFrames;
  frames.reserve(std::size_t(state.max_iterations));
  gpuFrames.reserve(std::size_t(state.max_iterations));
  double drawCalls = 0;
  int mostDrawCalls = 0;
  counted.allocations = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    runtime.RunFrame(1.0f / 60.0f);
    glFinish();
    frames.push_back(MillisecondsSince(start));
    if (desktop.renderer.lastFrame().gpuMicros > 0) gpuFrames.push_back(desktop.renderer.lastFrame().gpuMicros / 1000.0);
    drawCalls += desktop.renderer.lastFrame().drawCalls;
    mostDrawCalls = std::max(mostDrawCalls, desktop.renderer.lastFrame().drawCalls);
  }
  Percentiles(frames, state, "");
  Percentiles(gpuFrames, state, "gpu_");
  state.counters["draw_calls"] = drawCalls / double(frames.size());
  state.counters["draw_calls_max"] = mostDrawCalls;
  state.counters["draw_allocations_per_frame"] = double(counted.allocations) / double(frames.size());
  state.counters["peak_MiB"] = PeakMemory();
  state.SetLabel(runtime.sceneName());
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DesktopHeaviestLevel)->Unit(benchmark::kMillisecond)->Iterations(FramesToMeasure())->UseRealTime();

void BM_ContentBuild(benchmark::State& state) {
  Runtime runtime(RuntimeSettings{CH_CONTENT_DIR, 1});
  InstalledServices services({.clock = &runtime});
  for (auto _ : state) benchmark::DoNotOptimize(ProceduralContent::Build(CH_CONTENT_DIR));
}
BENCHMARK(BM_ContentBuild)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_ContentRead(benchmark::State& state) {
  const std::string cacheDir = TempDir();
  Runtime runtime(RuntimeSettings{CH_CONTENT_DIR, 1});
  InstalledServices services({.clock = &runtime});
  ProceduralContent::Build(CH_CONTENT_DIR, cacheDir);
  for (auto _ : state) benchmark::DoNotOptimize(ProceduralContent::Build(CH_CONTENT_DIR, cacheDir));
  std::filesystem::remove_all(cacheDir);
}
BENCHMARK(BM_ContentRead)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
}  // namespace ch::bench
