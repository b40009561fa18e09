/*
 * Brings the windowed game up in order, runs its frames and turns the outcome into an exit code.
 * RunDesktop opens the window, builds the content, then the renderer, the sound and the platform
 * that ties them together, and hands over to Loop once the Loading scene is in. Loop steps the
 * runtime at real or fixed frame times until a quit, the bot's end or the time limit. Exit code 2
 * means no display, 1 a failed start or screenshot; otherwise the runtime's own code is returned.
 */
#include "app/desktop/DesktopRun.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "app/FrameStats.h"
#include "app/Paths.h"
#include "app/Platform.h"
#include "app/desktop/AdPanel.h"
#include "app/desktop/FrameRateOverlay.h"
#include "app/desktop/GpuFrameTimes.h"
#include "app/desktop/ScreenTour.h"
#include "app/bot/AutoplayBot.h"
#include "backends/gl/GlRenderer.h"
#include "backends/local/LocalWebOpener.h"
#include "backends/recast/RecastNavigation.h"
#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/SdlInput.h"
#include "backends/sdl/SdlWindow.h"
#include "content/ProceduralContent.h"
#include "content/ProceduralMotion.h"
#include "content/SoundClips.h"
#include "platform/strings.h"
#include "services/DeploymentSettings.h"

namespace ch {

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kLongestFrame = 0.1f;  // a stall (a window drag) counts as one slow frame, no more
constexpr float kBotFrame = 1.0f / 60.0f;

void PrepareSounds(SdlAudio& audio) {
  for (const std::string& name : SoundClips::names()) audio.Prepare(*AssetStore::Get().Find<AudioClip>(name));
}

// Real frame times, clamped, and no faster than the game's target frame rate.
float WaitForFrame(Clock::time_point& last, int targetFps) {
  // Counts from the previous frame's time, not from now, so the work done is part of the wait: at
  // 50 fps a frame that took 5 ms sleeps about 15 more.
  if (targetFps > 0) std::this_thread::sleep_until(last + std::chrono::duration<double>(1.0 / targetFps));
  Clock::time_point now = Clock::now();
  float dt = std::min(kLongestFrame, std::chrono::duration<float>(now - last).count());
  last = now;
  return dt;
}

// With the bot playing, frames keep the headless 1/60 s so a watched run plays as a headless one.
int Loop(Runtime& runtime, GlRenderer& renderer, const CommandLine& options, const AutoplayBot* bot,
         FrameStats& stats, GpuFrameTimes& gpuTimes) {
  Clock::time_point last = Clock::now();
  while (!runtime.quitRequested() && !(bot && bot->finished())) {
    float dt = bot ? kBotFrame : WaitForFrame(last, runtime.targetFrameRate());
    // Looks ahead by dt, so the frame that reaches the time limit still runs and is counted before
    // the loop ends.
    bool lastFrame = options.seconds && runtime.time() + dt >= *options.seconds;
    stats.RunFrame(runtime, dt);
    stats.CountDrawCalls(renderer.lastFrame().drawCalls);
    gpuTimes.Add(renderer.lastFrame().gpuMicros);
    if (lastFrame) break;
  }
  // The run may end before --seconds (the bot's last level, Escape): the last frame drawn is saved.
  if (!options.screenshot.empty() && !renderer.SaveKeptFrame(options.screenshot)) {
    std::fprintf(stderr, "crewhunt: could not write the screenshot %s\n", options.screenshot.c_str());
    return 1;
  }
  return runtime.exitCode();
}

}  // namespace

int RunDesktop(const CommandLine& options, const std::string& dataDir, const std::string& contentDir) {
  std::string error;
  if (!SdlWindow::DisplayAvailable(error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  if (options.safeArea) {
    const auto& [top, right, bottom, left] = *options.safeArea;
    Screen::SetSafeInsets(SafeInsets{float(top), float(right), float(bottom), float(left)});
  }
  SdlWindow window;
  WindowSettings settings;
  // Waiting for the display's refresh would hide what a frame costs, so a bench run asks for no
  // vsync.
  settings.vsync = !options.bench;
  if (!window.Open(settings, error)) {
    std::fprintf(stderr, "crewhunt: %s\n", error.c_str());
    return 1;
  }
  // Puts the loading background on screen before the content is built, so the window is not left
  // undrawn meanwhile.
  GlRenderer::ClearToLoadingBackground();
  window.EndDraw();
  ProceduralContent::Build(contentDir, Paths::CacheDir());
  GlRenderer renderer;
  renderer.KeepFrames(!options.screenshot.empty());
  if (!renderer.Init(Strings::AllCharacters(contentDir), error)) {
    std::fprintf(stderr, "crewhunt: %s\n", error.c_str());
    return 1;
  }
  SdlAudio audio;
  PrepareSounds(audio);
  SdlInput input(window);
  AutoplayBot bot(options.levels, stdout, AutoplayBot::Strategy(options.humanBot, options.seed));
  ProceduralMotion motion;
  FrameStats stats;
  GpuFrameTimes gpuTimes;
  // Stays 1 when the settings or the Loading scene fail to load.
  int exitCode = 1;
  {
    // The devices declared before this block outlive the platform, panel and tour, which are built
    // on them; the block ends those before the bench line is printed.
    InputSource& pointer = options.autoplay ? static_cast<InputSource&>(bot) : input;
    LocalWebOpener web(LocalWebOpener::Mode::Launch);
    Platform platform(dataDir, contentDir, options.seed, PlatformDevices{pointer, audio, web, {&motion, &renderer, &window}});
    RecastNavigation::Active()->UseCacheFolder(Paths::CacheDir());
    AdPanel adPanel(platform.ads());
    platform.runtime().AddSystem(&adPanel);
    // Declared outside the if so that the tour, added by plain pointer, lives through Loop.
    std::unique_ptr<ScreenTour> tour;
    if (!options.tourDir.empty()) {
      tour = std::make_unique<ScreenTour>(options.tourDir, renderer, platform.ads());
      platform.runtime().AddSystem(tour.get());
    }
    FrameRateOverlay::Add(platform.runtime(), input, options.fps);
    if (DeploymentSettings::Load() && platform.runtime().LoadSceneNow("Loading"))
      exitCode = Loop(platform.runtime(), renderer, options, options.autoplay ? &bot : nullptr, stats, gpuTimes);
  }
  if (options.bench) stats.Print(gpuTimes.Summary());
  return exitCode;
}

}  // namespace ch

// C linkage keeps the name unmangled, so the module's loader can look it up by this very text.
extern "C" int crewhunt_run_desktop(const ch::CommandLine& options, const std::string& dataDir,
                                    const std::string& contentDir) {
  return ch::RunDesktop(options, dataDir, contentDir);
}
