#pragma once
#include <gtest/gtest.h>

#include "support/HeadlessHarness.h"

namespace ch::test {

// A runtime with a scripted pointer on a 720 x 1280 screen; scenes come from tests/input/scenes.
class InputFixture : public ::testing::Test, public HeadlessHarness {
 protected:
  void SetUp() override {
    Start({.settings = {CH_FIXTURE_DIR "/../engine/input", 1}, .screenWidth = 720, .screenHeight = 1280, .input = true});
  }
  void TearDown() override { Stop(); }
};

}  // namespace ch::test
