#pragma once
// The headless platform a test or benchmark runs the game on: the runtime with the frame systems
// asked for, in the app's order, and one table of Services holding preferences in memory and
// recording doubles while it runs. Needs the engine and the headless backend.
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
#include "platform/Services.h"
#include "platform/input.h"
#include "platform/navigation.h"
#include "platform/physics.h"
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
  NavigationWorld* navigation = nullptr;  // in the table; its system goes in `systems`
  PhysicsWorld* physics = nullptr;        // in the table; its system goes in `systems`
  // Physics, navigation and the like: after input and UI, before the tweens, in the order given.
  std::vector<FrameSystem*> systems;
};

class HeadlessHarness : public RuntimeHarness {
 public:
  HeadlessHarness() = default;
  ~HeadlessHarness() { Stop(); }

  void Start(const HeadlessSetup& setup) {
    if (setup.screenWidth > 0) Screen::Set(setup.screenWidth, setup.screenHeight);
    if (setup.input) inputSystem = std::make_unique<InputSystem>(input);
    StartRuntime(setup.settings);
    InstallServices(TableFor(setup));
    if (inputSystem) runtime->AddSystem(inputSystem.get());
    if (setup.ui) runtime->AddSystem(&ui);
    for (FrameSystem* system : setup.systems) runtime->AddSystem(system);
    if (setup.tweens) runtime->AddSystem(&tweens);
  }
  // The runtime goes first: its objects may still save, report or tween as they are destroyed.
  void Stop() {
    runtime.reset();
    Services::Install({});
    inputSystem.reset();
  }

  // Takes the input system away mid-run, leaving the rest of the table as it is.
  void StopInput() {
    runtime->RemoveSystem(inputSystem.get());
    Services table = Services::Get();
    table.input = nullptr;
    Services::Install(table);
    inputSystem.reset();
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
  std::unique_ptr<InputSystem> inputSystem;  // only while input is asked for
  UiEvents ui;
  TweenManager tweens;

 private:
  // The doubles asked for; the rest of the table stays empty.
  Services TableFor(const HeadlessSetup& setup) {
    return {.prefs = setup.prefs ? &prefs : nullptr,
            .ads = setup.ads ? &ads : nullptr,
            .analytics = setup.analytics ? &analytics : nullptr,
            .social = setup.social ? &social : nullptr,
            .web = setup.web ? &web : nullptr,
            .audio = setup.audio ? &audio : nullptr,
            .physics = setup.physics,
            .navigation = setup.navigation,
            .input = inputSystem.get(),
            .tweens = setup.tweens ? &tweens : nullptr};
  }
};

}  // namespace ch::test
