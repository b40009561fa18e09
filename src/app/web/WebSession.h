#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/FrameStats.h"
#include "app/Platform.h"
#include "app/bot/AutoplayBot.h"
#include "app/desktop/AdPanel.h"
#include "backends/gl/GlRenderer.h"
#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/SdlInput.h"
#include "backends/sdl/SdlWindow.h"
#include "backends/web/WebLinkOpener.h"
#include "backends/web/WebScreen.h"
#include "backends/web/WebVisibility.h"
#include "content/ProceduralMotion.h"

namespace ch {

// One run of the game in the page, frame by frame as the browser asks. Every committed save is
// written back to IndexedDB at once, so a tab closed right after a win keeps it; a hidden page
// pauses the game (OnApplicationPause) and its sound until it is shown again.
class WebSession {
 public:
  WebSession(const CommandLine& options, std::string dataDir, std::string contentDir);
  ~WebSession();
  WebSession(const WebSession&) = delete;
  WebSession& operator=(const WebSession&) = delete;

  // Opens the canvas, makes the content and loads the first scene; 0, or the exit code.
  int Start();
  // One frame; false once the game is over (quit, or the bot is done).
  bool Frame();
  void Finish();

 private:
  using Clock = std::chrono::steady_clock;
  // The canvas, the procedural content and the renderer; false with one message printed.
  bool OpenCanvas();
  void MakePlatform();
  float FrameSeconds();
  void StartSound();
  void PageHidden(bool hidden);

  CommandLine options_;
  std::string dataDir_, contentDir_;
  SdlWindow window_;
  GlRenderer renderer_;
  std::unique_ptr<SdlAudio> audio_;
  std::unique_ptr<SdlInput> input_;
  AutoplayBot bot_;
  ProceduralMotion motion_;
  WebScreen screen_;
  WebLinkOpener opener_;
  FrameStats stats_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<AdPanel> adPanel_;
  std::unique_ptr<WebVisibility> visibility_;
  Clock::time_point last_;
  long framesRun_ = 0;
};

}  // namespace ch
