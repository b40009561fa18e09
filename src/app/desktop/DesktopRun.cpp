#include "app/desktop/DesktopRun.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/FrameStats.h"
#include "app/Platform.h"
#include "backends/gl/GlRenderer.h"
#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/SdlInput.h"
#include "backends/sdl/SdlWindow.h"
#include "content/ProceduralContent.h"
#include "content/ProceduralMotion.h"
#include "content/SoundClips.h"
#include "services/DeploymentSettings.h"

namespace ch {

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kLongestFrame = 0.1f;  // a stall (a window drag) counts as one slow frame, no more

void PrepareSounds(SdlAudio& audio) {
  for (const std::string& name : SoundClips::names()) audio.Prepare(*AssetStore::Get().Find<AudioClip>(name));
}

// Real frame times, clamped, and no faster than the game's target frame rate.
float WaitForFrame(Clock::time_point& last, int targetFps) {
  if (targetFps > 0) std::this_thread::sleep_until(last + std::chrono::duration<double>(1.0 / targetFps));
  Clock::time_point now = Clock::now();
  float dt = std::min(kLongestFrame, std::chrono::duration<float>(now - last).count());
  last = now;
  return dt;
}

int Loop(Runtime& runtime, GlRenderer& renderer, const CommandLine& options, FrameStats& stats) {
  Clock::time_point last = Clock::now();
  while (!runtime.quitRequested()) {
    float dt = WaitForFrame(last, runtime.targetFrameRate());
    bool lastFrame = options.seconds && runtime.time() + dt >= *options.seconds;
    if (lastFrame && !options.screenshot.empty()) renderer.RequestScreenshot(options.screenshot);
    stats.BeginFrame();
    runtime.RunFrame(dt);
    stats.EndFrame();
    stats.CountDrawCalls(renderer.lastFrame().drawCalls);
    if (lastFrame) break;
  }
  if (!options.screenshot.empty() && !renderer.lastScreenshotSaved()) {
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
  SdlWindow window;
  WindowSettings settings;
  settings.vsync = !options.bench;
  if (!window.Open(settings, error)) {
    std::fprintf(stderr, "crewhunt: %s\n", error.c_str());
    return 1;
  }
  ProceduralContent::Build(contentDir);
  GlRenderer renderer;
  if (!renderer.Init(error)) {
    std::fprintf(stderr, "crewhunt: %s\n", error.c_str());
    return 1;
  }
  SdlAudio audio;
  PrepareSounds(audio);
  SdlInput input(window);
  ProceduralMotion motion;
  FrameStats stats;
  int exitCode = 1;
  {
    Platform platform(dataDir, contentDir, options.seed,
                      PlatformDevices{input, audio, LocalWebOpener::Mode::Launch, {&motion, &renderer, &window}});
    if (DeploymentSettings::Load() && platform.runtime().LoadSceneNow("Loading"))
      exitCode = Loop(platform.runtime(), renderer, options, stats);
  }
  if (options.bench) stats.Print();
  return exitCode;
}

}  // namespace ch
