#include "app/Game.h"

#include <cstdio>
#include <filesystem>

#include "app/FrameStats.h"
#include "app/Paths.h"
#include "app/PrefsCommand.h"
#include "backends/sqlite/SqlitePrefs.h"
#include "engine/SceneLoader.h"
#include "platform/prefs.h"
#include "platform/scene.h"

namespace ch {

namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;

int RunHeadless(Runtime& runtime, const CommandLine& options, FrameStats& stats) {
  float limit = options.seconds.value_or(5.0f);
  while (!runtime.quitRequested() && runtime.time() + 1e-4f < limit) {
    stats.BeginFrame();
    runtime.RunFrame(kHeadlessFrame);
    stats.EndFrame();
  }
  return runtime.exitCode();
}

}  // namespace

int Game::Run(const CommandLine& options) {
  std::string dataDir = Paths::DataDir(options.dataDir);
  std::string error;
  if (!Paths::Ensure(dataDir, error)) {
    std::fprintf(stderr, "crewhunt: %s\n", error.c_str());
    return 1;
  }
  if (!options.prefsCommand.empty()) return RunPrefsCommand(options.prefsCommand, dataDir);

  std::string contentDir = Paths::ContentDir(options.contentDir);
  if (!SceneLoader::SceneExists(contentDir, "Loading")) {
    std::fprintf(stderr, "crewhunt: no content folder at %s (scenes/Loading.json is missing); use --content DIR\n",
                 contentDir.c_str());
    return 1;
  }
  if (!options.headless) {
    std::fprintf(stderr, "crewhunt: this build has no window yet; run it with --headless\n");
    return 2;
  }
  Log::OpenFile(dataDir + "/crewhunt.log");
  SqlitePrefs prefs(dataDir + "/prefs.sqlite");
  Prefs::Install(&prefs);

  FrameStats stats;
  int exitCode = 0;
  {
    Runtime runtime(RuntimeSettings{contentDir, options.seed});
    if (!runtime.LoadSceneNow("Loading")) return 1;
    exitCode = RunHeadless(runtime, options, stats);
  }
  if (options.bench) stats.Print();
  Prefs::Install(nullptr);
  Log::OpenFile("");
  return exitCode;
}

}  // namespace ch
