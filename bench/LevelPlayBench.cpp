// A level as it plays: loading the sample level (navigation mesh included) and one headless frame
// of it in full play (crew walking and working, the player steering and sweeping its radar), with
// the median, p99 and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "backends/bullet/BulletWorld.h"
#include "backends/headless/HeadlessAudio.h"
#include "backends/headless/HeadlessInput.h"
#include "backends/headless/MemoryPrefs.h"
#include "backends/headless/RecordingAnalytics.h"
#include "backends/recast/RecastNavigation.h"
#include "engine/TweenManager.h"
#include "level/CameraControl.h"
#include "level/LevelManager.h"
#include "platform/input.h"
#include "platform/ui.h"
#include "progress/GameManager.h"
#include "services/AnalyticsManager.h"
#include "ui/UIManager.h"

namespace ch::bench {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kLevel = "Level_1";

// The headless runtime with the systems a level uses, in the app's order, and the managers the
// loading scene would bring.
class LevelPlay {
 public:
  LevelPlay() {
    Log::SetQuiet(true);
    Screen::Set(720, 1280);
    GameManager::Instance = nullptr;
    LevelManager::Instance = nullptr;
    UIManager::Instance = nullptr;
    CameraControl::Instance = nullptr;
    AnalyticsManager::Instance = nullptr;
    Prefs::Install(&prefs_);
    AnalyticsService::Install(&analytics_);
    AudioDevice::Install(&audio_);
    TweenManager::Install(&tweens_);
    runtime_ = std::make_unique<Runtime>(RuntimeSettings{CH_CONTENT_DIR, 3});
    for (FrameSystem* s : std::initializer_list<FrameSystem*>{&inputSystem_, &ui_, &navigation_, &physics_, &tweens_})
      runtime_->AddSystem(s);
    GameObject* managers = runtime_->CreateObject("Managers");
    game_ = managers->AddComponent<GameManager>();
    game_->SetEnabled(false);
    managers->AddComponent<AnalyticsManager>();
    runtime_->KeepAcrossLoads(managers);
  }
  ~LevelPlay() {
    runtime_.reset();
    TweenManager::Install(nullptr);
    AudioDevice::Install(nullptr);
    AnalyticsService::Install(nullptr);
    Prefs::Install(nullptr);
  }
  Runtime& runtime() { return *runtime_; }
  // The level loaded and running, the joystick held.
  void Play() {
    runtime_->LoadSceneNow(kLevel);
    runtime_->RunFrame(kFrame);
    game_->gameState = GameState::Running;
    input_.SetKeyboardDirection(Vec2(1, 0));
    for (int i = 0; i < 120; ++i) Frame();
  }
  // One frame, steering the player in a slow circle so that it keeps walking through the rooms.
  void Frame() {
    const float t = runtime_->time() * 0.8f;
    input_.SetKeyboardDirection(Vec2(std::cos(t), std::sin(t)));
    input_.NextFrame();
    runtime_->RunFrame(kFrame);
  }
  bool over() const { return game_->gameState == GameState::GameOver; }

 private:
  MemoryPrefs prefs_;
  RecordingAnalytics analytics_;
  HeadlessAudio audio_;
  HeadlessInput input_;
  InputSystem inputSystem_{input_};
  UiEvents ui_;
  RecastNavigation navigation_;
  BulletWorld physics_;
  TweenManager tweens_;
  std::unique_ptr<Runtime> runtime_;
  GameManager* game_ = nullptr;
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
    if (level.over() || level.runtime().time() > 60.0f) {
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
