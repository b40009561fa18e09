/*
 * Gives engine tests a fresh runtime over the engine fixture folder, steps it in sixtieths of a
 * second and hands out what probes wrote to their shared journal.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "Probe.h"

namespace ch::test {

class RuntimeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The journal is static, so entries from an earlier test would otherwise still be in it.
    Probe::Journal().clear();
    runtime = std::make_unique<Runtime>(RuntimeSettings{CH_FIXTURE_DIR "/engine", 7});
  }
  void TearDown() override { runtime.reset(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime->RunFrame(1.0f / 60.0f);
  }
  std::vector<std::string> TakeJournal() {
    std::vector<std::string> out;
    out.swap(Probe::Journal());
    return out;
  }
  Probe* ProbeOn(const char* name) {
    GameObject* o = runtime->Find(name);
    return o ? o->GetComponent<Probe>() : nullptr;
  }
  std::unique_ptr<Runtime> runtime;
};

}  // namespace ch::test
