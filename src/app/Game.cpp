/*
 * Turns a parsed command line into one run and its exit code. Game::Run settles the data folder
 * first, since the prefs tool, the log and the game all take it, then hands over to the prefs
 * tool, a windowed run or a headless run. A headless run builds the platform here, loads the
 * Loading scene and drives frames at a fixed step until time runs out, a quit is requested or the
 * bot's run ends. A windowed run is passed on whole, with both resolved folders, to the web or
 * desktop entry point chosen at build time.
 */
#include "app/Game.h"

#include <cstdio>

#include "app/FrameStats.h"
#include "app/HeadlessPlatform.h"
#include "app/Paths.h"
#include "app/PrefsCommand.h"
#include "app/bot/AutoplayRun.h"
#if defined(CREWHUNT_WEB)
#include "app/web/WebRun.h"
#elif defined(CREWHUNT_DESKTOP)
#include <dlfcn.h>

#include "app/desktop/DesktopRun.h"
#endif
#include "backends/recast/RecastNavigation.h"
#include "engine/scene/SceneLoader.h"
#include "platform/scene.h"
#include "platform/strings.h"
#include "services/DeploymentSettings.h"

namespace ch {

namespace {

// Each headless frame advances the game by this much however long it takes to compute, so the
// default 5 seconds is about 300 frames.
constexpr float kHeadlessFrame = 1.0f / 60.0f;
constexpr float kDefaultHeadlessSeconds = 5.0f;
#if defined(CREWHUNT_DESKTOP) && !defined(CREWHUNT_WEB)
constexpr const char* kDesktopModule = "libcrewhunt_desktop.so";
#endif

int RunHeadless(Runtime& runtime, const CommandLine& options, FrameStats& stats) {
  float limit = options.seconds.value_or(kDefaultHeadlessSeconds);
  // The small tolerance absorbs float rounding: 300 steps of 1/60 may sum to just under 5, which
  // would otherwise cost an extra frame.
  while (!runtime.quitRequested() && runtime.time() + 1e-4f < limit) {
    stats.RunFrame(runtime, kHeadlessFrame);
  }
  return runtime.exitCode();
}

int RunAutoplay(Runtime& runtime, AutoplayBot& bot, const CommandLine& options, FrameStats& stats) {
  // The time limit goes on as an optional, so the headless default of 5 seconds does not apply to
  // the bot.
  const RunFigures figures = AutoplayRun::Play(runtime, bot, options.seconds, &stats);
  bot.report().PrintSummary(figures);
  return runtime.exitCode();
}

int PlayInWindow(const CommandLine& options, const std::string& dataDir, const std::string& contentDir) {
#if defined(CREWHUNT_WEB)
  return RunWeb(options, dataDir, contentDir);
#elif defined(CREWHUNT_DESKTOP)
  const std::string module = Paths::BesideBinary(kDesktopModule);
  // Kept loaded to the end of the process: the window's libraries may still run exit handlers.
  void* desktop = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  auto* run = desktop ? reinterpret_cast<decltype(&crewhunt_run_desktop)>(dlsym(desktop, "crewhunt_run_desktop")) : nullptr;
  // Reached with null both when the module does not load and when it lacks the entry point.
  if (!run) {
    std::fprintf(stderr, "crewhunt: cannot load the window module %s: %s\n", module.c_str(), dlerror());
    return 2;
  }
  return run(options, dataDir, contentDir);
#else
  (void)options, (void)dataDir, (void)contentDir;
  std::fprintf(stderr, "crewhunt: this build has no window; run it with --headless\n");
  return 2;
#endif
}

bool CheckContent(const std::string& contentDir) {
  if (SceneLoader::SceneExists(contentDir, "Loading")) return true;
  std::fprintf(stderr, "crewhunt: no content folder at %s (scenes/Loading.json is missing); use --content DIR\n",
               contentDir.c_str());
  return false;
}

}  // namespace

int Game::Run(const CommandLine& options) {
  std::string dataDir = Paths::DataDir(options.dataDir);
  std::string error;
  if (!Paths::Ensure(dataDir, error)) {
    std::fprintf(stderr, "crewhunt: %s\n", error.c_str());
    return 1;
  }
  // Handled before the content check, so preferences can be edited without a content folder.
  if (!options.prefsCommand.empty()) return RunPrefsCommand(options.prefsCommand, dataDir);

  std::string contentDir = Paths::ContentDir(options.contentDir);
  if (!CheckContent(contentDir)) return 1;
  Log::OpenFile(dataDir + "/crewhunt.log");
  Strings::SetLanguage(options.language.empty() ? Strings::SystemLanguage() : options.language);
  if (!options.headless) {
    int desktopExit = PlayInWindow(options, dataDir, contentDir);
    Log::OpenFile("");
    return desktopExit;
  }
  FrameStats stats;
  // Stays 1 when the settings or the first scene fail to load.
  int exitCode = 1;
  {
    // Declared before the platform, which keeps using the bot as its input, so the bot is
    // destroyed after it.
    AutoplayBot bot(options.levels, stdout, AutoplayBot::Strategy(options.humanBot, options.seed));
    HeadlessPlatform platform(dataDir, contentDir, options.seed, options.autoplay ? &bot : nullptr);
    RecastNavigation::Active()->UseCacheFolder(Paths::CacheDir());
    if (DeploymentSettings::Load() && platform.runtime().LoadSceneNow("Loading"))
      exitCode = options.autoplay ? RunAutoplay(platform.runtime(), bot, options, stats)
                                  : RunHeadless(platform.runtime(), options, stats);
  }
  if (options.bench) stats.Print();
  Log::OpenFile("");
  return exitCode;
}

}  // namespace ch
