#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "backends/headless/HeadlessInput.h"
#include "platform/input.h"

namespace ch::test {

// A runtime with a scripted pointer on a 720 x 1280 screen; scenes come from tests/input/scenes.
class InputFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::Set(720, 1280);
    runtime = std::make_unique<Runtime>(RuntimeSettings{CH_FIXTURE_DIR "/../input", 1});
    system = std::make_unique<InputSystem>(input);
    runtime->AddSystem(system.get());
  }
  void TearDown() override {
    runtime.reset();
    system.reset();
  }
  void Frame() { runtime->RunFrame(1.0f / 60.0f); }

  HeadlessInput input;
  std::unique_ptr<Runtime> runtime;
  std::unique_ptr<InputSystem> system;
};

}  // namespace ch::test
