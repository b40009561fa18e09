// The autoplay bot through every shipped level on a fresh data directory, headless, on one
// core: simulated frames per wall second (the game and the bot together), the levels won, and
// the heap allocations the bot itself makes per frame (scene changes and warming up included).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/HeapCounter.h"
#include "app/HeadlessPlatform.h"
#include "app/bot/AutoplayRun.h"
#include "services/DeploymentSettings.h"

namespace ch::bench {
namespace {

// Hands the bot's input on and counts what the bot allocates while it thinks.
class CountedBot : public InputSource {
 public:
  explicit CountedBot(AutoplayBot& bot) : bot_(bot) {}
  void Poll(std::vector<InputEvent>& events) override {
    const std::size_t before = HeapCounter::onThisThread();
    bot_.Poll(events);
    allocations += HeapCounter::onThisThread() - before;
  }
  std::size_t allocations = 0;

 private:
  AutoplayBot& bot_;
};

int ShippedLevels() {
  int count = 0;
  while (std::filesystem::exists(std::filesystem::path(CH_CONTENT_DIR) / "scenes" /
                                 ("Level_" + std::to_string(count + 1) + ".json")))
    ++count;
  return count;
}

void BM_AutoplayEveryLevel(benchmark::State& state) {
  const int levels = ShippedLevels();
  long frames = 0;
  int won = 0;
  std::size_t allocations = 0;
  for (auto _ : state) {
    std::string dir = (std::filesystem::temp_directory_path() / "crewhunt-autoplay-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
      state.SkipWithError("cannot make a temporary directory");
      return;
    }
    AutoplayBot bot(levels);
    CountedBot counted(bot);
    {
      HeadlessPlatform platform(dir, CH_CONTENT_DIR, 1, &counted);
      if (!DeploymentSettings::Load() || !platform.runtime().LoadSceneNow("Loading")) {
        state.SkipWithError("the shipped content does not load");
        return;
      }
      frames += AutoplayRun::Play(platform.runtime(), bot).frames;
    }
    won += bot.report().won();
    allocations += counted.allocations;
    std::filesystem::remove_all(dir);
  }
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["levels_won"] = benchmark::Counter(static_cast<double>(won), benchmark::Counter::kAvgIterations);
  state.counters["levels"] = levels;
  state.counters["bot_allocations_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0.0;
}
BENCHMARK(BM_AutoplayEveryLevel)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace ch::bench
