/*
 * Gives each test an emptied journal and a fresh runtime, clearing first so that entries noted
 * while the previous runtime went away do not leak in.
 */
#pragma once
#include <gtest/gtest.h>

#include "support/RuntimeHarness.h"
#include "Probe.h"

namespace ch::test {

class RuntimeFixture : public ::testing::Test, public RuntimeHarness {
 protected:
  void SetUp() override {
    Probe::Journal().clear();
    StartRuntime({CH_FIXTURE_DIR "/engine", 7});
  }
  void TearDown() override { runtime.reset(); }
  std::vector<std::string> TakeJournal() {
    std::vector<std::string> out;
    out.swap(Probe::Journal());
    return out;
  }
  Probe* ProbeOn(const char* name) {
    GameObject* o = runtime->Find(name);
    return o ? o->GetComponent<Probe>() : nullptr;
  }
};

}  // namespace ch::test
