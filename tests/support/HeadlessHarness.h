#pragma once
// The headless platform a test or benchmark runs the game on: the runtime with the frame systems
// asked for, in the app's order, preferences in memory and recording service doubles in the
// service slots while it runs. Needs the engine and the headless backend.
#include <memory>
#include <vector>

#include "RuntimeHarness.h"
#include "backends/headless/HeadlessAudio.h"
#include "backends/headless/HeadlessInput.h"
#include "backends/headless/MemoryPrefs.h"
#include "backends/headless/RecordingAds.h"
#include "backends/headless/RecordingAnalytics.h"
#include "backends/headless/RecordingSocial.h"
#include "backends/headless/RecordingWeb.h"
#include "engine/tween/TweenManager.h"
#include "platform/input.h"
#include "platform/rendering.h"
#include "platform/ui.h"

namespace ch::test {

// What a harness puts in place; nothing unless asked for.
struct HeadlessSetup {
  RuntimeSettings settings;
  int screenWidth = 0;  // with screenHeight, the screen in pixels; 0 leaves the screen as it is
  int screenHeight = 0;
  bool prefs = false;  // MemoryPrefs as the preferences
  bool ads = false;    // the recording doubles as the services
  bool analytics = false;
  bool social = false;
  bool web = false;
  bool audio = false;   // HeadlessAudio as the audio device
  bool input = false;   // the scripted pointer, read by an input system
  bool ui = false;      // pointer events for the canvases
  bool tweens = false;  // the tween manager, installed and advanced
  // Physics, navigation and the like: after input and UI, before the tweens, in the order given.
  std::vector<FrameSystem*> systems;
};

class HeadlessHarness : public RuntimeHarness {
 public:
  HeadlessHarness() = default;
  ~HeadlessHarness() { Stop(); }

  void Start(const HeadlessSetup& setup) {
    if (setup.screenWidth > 0) Screen::Set(setup.screenWidth, setup.screenHeight);
    started_ = setup;
    FillSlots(true);
    StartRuntime(setup.settings);
    if (setup.input) {
      inputSystem = std::make_unique<InputSystem>(input);
      runtime->AddSystem(inputSystem.get());
    }
    if (setup.ui) runtime->AddSystem(&ui);
    for (FrameSystem* system : setup.systems) runtime->AddSystem(system);
    if (setup.tweens) runtime->AddSystem(&tweens);
  }
  // The runtime goes first: its objects may still save, report or tween as they are destroyed.
  void Stop() {
    runtime.reset();
    inputSystem.reset();
    FillSlots(false);
    started_ = {};
  }

  // A press and release at a screen point, delivered by the next frame.
  void Tap(Vec2 at) {
    input.Press(at);
    input.Release();
    Frame();
  }

  MemoryPrefs prefs;
  RecordingAds ads;
  RecordingAnalytics analytics;
  RecordingSocial social;
  RecordingWeb web;
  HeadlessAudio audio;
  HeadlessInput input;
  std::unique_ptr<InputSystem> inputSystem;  // only while input is asked for: it is the current one
  UiEvents ui;
  TweenManager tweens;

 private:
  // Puts the doubles asked for in their slots, or empties those slots again.
  void FillSlots(bool fill) {
    if (started_.prefs) Prefs::Install(fill ? &prefs : nullptr);
    if (started_.ads) AdService::Install(fill ? &ads : nullptr);
    if (started_.analytics) AnalyticsService::Install(fill ? &analytics : nullptr);
    if (started_.social) SocialService::Install(fill ? &social : nullptr);
    if (started_.web) WebOpener::Install(fill ? &web : nullptr);
    if (started_.audio) AudioDevice::Install(fill ? &audio : nullptr);
    if (started_.tweens) TweenManager::Install(fill ? &tweens : nullptr);
  }

  HeadlessSetup started_;
};

}  // namespace ch::test
