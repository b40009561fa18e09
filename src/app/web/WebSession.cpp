#include "app/web/WebSession.h"

#include <algorithm>
#include <cstdio>

#include "app/desktop/FrameRateOverlay.h"
#include "backends/web/WebStorage.h"
#include "content/ProceduralContent.h"
#include "content/SoundClips.h"
#include "platform/strings.h"
#include "services/DeploymentSettings.h"

namespace ch {

namespace {
constexpr float kLongestFrame = 0.1f;  // a stall counts as one slow frame, no more
constexpr float kBotFrame = 1.0f / 60.0f;
}  // namespace

WebSession::WebSession(const CommandLine& options, std::string dataDir, std::string contentDir)
    : options_(options), dataDir_(std::move(dataDir)), contentDir_(std::move(contentDir)), bot_(options.levels, stdout) {}

// The systems go before the devices they hold on to.
WebSession::~WebSession() {
  visibility_.reset();
  adPanel_.reset();
  platform_.reset();
}

int WebSession::Start() {
  if (!OpenCanvas()) return 1;
  MakePlatform();
  if (!DeploymentSettings::Load() || !platform_->runtime().LoadSceneNow("Loading")) return 1;
  last_ = Clock::now();
  return 0;
}

bool WebSession::OpenCanvas() {
  // The bot plays on the screen a headless run has, so a run in the page plays as a headless one.
  if (options_.autoplay) screen_.KeepSize(Screen::width(), Screen::height());
  if (options_.safeArea) {
    const auto& [top, right, bottom, left] = *options_.safeArea;
    screen_.KeepInsets(SafeInsets{float(top), float(right), float(bottom), float(left)});
  }
  WindowSettings settings;
  settings.gles = true;
  settings.resizable = false;  // WebScreen keeps the canvas's size
  std::string error;
  bool ready = SdlWindow::DisplayAvailable(error) && window_.Open(settings, error);
  if (ready) {
    screen_.Fit();
    ProceduralContent::Build(contentDir_);
    ready = renderer_.Init(Strings::AllCharacters(contentDir_), error);
  }
  if (!ready) std::fprintf(stderr, "crewhunt: %s\n", error.c_str());
  return ready;
}

void WebSession::MakePlatform() {
  audio_ = std::make_unique<SdlAudio>(SdlAudio::Start::Later);
  input_ = std::make_unique<SdlInput>(window_);
  InputSource& pointer = options_.autoplay ? static_cast<InputSource&>(bot_) : *input_;
  platform_ = std::make_unique<Platform>(dataDir_, contentDir_, options_.seed,
                                         PlatformDevices{pointer, *audio_, opener_, {&motion_, &renderer_, &window_}});
  adPanel_ = std::make_unique<AdPanel>(platform_->ads());
  platform_->runtime().AddSystem(adPanel_.get());
  FrameRateOverlay::Add(platform_->runtime(), *input_, options_.fps);
  platform_->prefs().OnCommitted(&WebStorage::Persist);
  WebStorage::Persist();  // a damaged store moved aside at start is kept aside
  visibility_ = std::make_unique<WebVisibility>([this](bool hidden) { PageHidden(hidden); });
}

// With the bot playing, frames keep the headless 1/60 s so a run in the page plays as a headless one.
float WebSession::FrameSeconds() {
  Clock::time_point now = Clock::now();
  float dt = std::min(kLongestFrame, std::chrono::duration<float>(now - last_).count());
  last_ = now;
  return options_.autoplay ? kBotFrame : dt;
}

bool WebSession::Frame() {
  Runtime& runtime = platform_->runtime();
  if (runtime.quitRequested() || (options_.autoplay && bot_.finished())) return false;
  // Opening the sound and converting every clip for it take a good part of a second in the
  // page: the first frame is shown before (the browser lets sound start only on a touch anyway).
  if (framesRun_++ == 1) StartSound();
  float dt = FrameSeconds();
  screen_.Fit();
  stats_.RunFrame(runtime, dt);
  stats_.CountDrawCalls(renderer_.lastFrame().drawCalls);
  return true;
}

void WebSession::StartSound() {
  audio_->Open();
  for (const std::string& name : SoundClips::names()) audio_->Prepare(*AssetStore::Get().Find<AudioClip>(name));
}

void WebSession::PageHidden(bool hidden) {
  Log::Info(hidden ? "page hidden: game paused" : "page shown: game resumed");
  platform_->runtime().SendApplicationPause(hidden);
  audio_->SetPaused(hidden);
  if (hidden) WebStorage::Persist();
  last_ = Clock::now();  // the hidden time is no frame's time
}

void WebSession::Finish() {
  if (options_.bench) stats_.Print();
  WebStorage::Persist();
  Log::OpenFile("");
}

}  // namespace ch
