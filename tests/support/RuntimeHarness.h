#pragma once
// The runtime of a test or benchmark, made over a content folder with the frame systems it
// needs, and run in frames of 1/60 s. Uses only the engine, so any test binary can have one.
#include <initializer_list>
#include <memory>
#include <utility>

#include "platform/Services.h"
#include "platform/scene.h"

namespace ch::test {

class RuntimeHarness {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  RuntimeHarness() = default;
  RuntimeHarness(const RuntimeHarness&) = delete;
  RuntimeHarness& operator=(const RuntimeHarness&) = delete;

  // A fresh runtime running `systems` in the order given; it becomes the clock of the installed
  // table, whose other services stay. The owner of the systems resets `runtime` before destroying
  // them, as objects still reach their systems when destroyed.
  void StartRuntime(RuntimeSettings settings, std::initializer_list<FrameSystem*> systems = {}) {
    runtime = std::make_unique<Runtime>(std::move(settings));
    InstallServices(Services::Get());
    for (FrameSystem* system : systems) runtime->AddSystem(system);
  }
  // Installs `table` with the runtime as its clock.
  void InstallServices(Services table) {
    table.clock = runtime.get();
    Services::Install(table);
  }

  void Frame(float dt = kFrame) { runtime->RunFrame(dt); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // The whole number of frames nearest to `seconds`.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // Empties the `Instance` slots of singletons, which the objects of an earlier runtime may have
  // filled.
  template <class... Singletons>
  static void ForgetInstances() {
    ((Singletons::Instance = nullptr), ...);
  }

  std::unique_ptr<Runtime> runtime;
};

}  // namespace ch::test
