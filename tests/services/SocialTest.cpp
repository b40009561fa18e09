/*
 * Checks when SocialManager activates the social SDK: after a successful init and on each resume,
 * but not on a pause or after a failed init. A test puts an SDK into the services table before it
 * creates the manager, since creating it already starts the init. Two tests use a recording double
 * whose init they complete by hand; the third lets the local SDK run as a frame system and reads
 * back the file it wrote.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/RuntimeHarness.h"
#include "backends/headless/RecordingSocial.h"
#include "backends/local/LocalSocialService.h"
#include "platform/Services.h"
#include "platform/scene.h"
#include "services/SocialManager.h"

namespace ch {
namespace {

namespace fs = std::filesystem;

class Social : public ::testing::Test, public test::RuntimeHarness {
 protected:
  void SetUp() override {
    ForgetInstances<SocialManager>();
    StartRuntime({CH_CONTENT_DIR, 1});
  }
  void TearDown() override {
    // The runtime goes before the table is emptied, so objects can still reach their services
    // while they are destroyed.
    runtime.reset();
    Services::Install({});
  }
  SocialManager* Create() { return runtime->CreateObject("SocialManager")->AddComponent<SocialManager>(); }
};

TEST_F(Social, ActivatesOnStartAndOnEveryResumeButNotOnPause) {
  RecordingSocial sdk;
  InstallServices({.social = &sdk});
  SocialManager* manager = Create();
  EXPECT_TRUE(manager->gameObject().keptAcrossLoads());
  EXPECT_EQ(sdk.initCalls, 1);
  sdk.CompleteInit(true);
  EXPECT_EQ(sdk.activations, 1);
  Frame();
  // The last two steps are resumes with no pause between them, and each still counts: 3, then 4.
  const std::pair<bool, int> steps[] = {{true, 1}, {false, 2}, {true, 2}, {false, 3}, {false, 4}};
  for (const auto& [paused, activations] : steps) {
    runtime->SendApplicationPause(paused);
    EXPECT_EQ(sdk.activations, activations) << (paused ? "pause" : "resume");
  }
}

TEST_F(Social, AnSdkThatDidNotInitialiseIsNeverActivated) {
  RecordingSocial sdk;
  InstallServices({.social = &sdk});
  Create();
  sdk.CompleteInit(false);
  Frame();
  runtime->SendApplicationPause(false);
  EXPECT_EQ(sdk.activations, 0);
}

TEST_F(Social, TheLocalSdkWritesOneLinePerActivation) {
  const fs::path dir = fs::temp_directory_path() / ("crewhunt-social-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    LocalSocialService sdk(dir.string());
    InstallServices({.social = &sdk});
    runtime->AddSystem(&sdk);
    Create();
    Frame();  // the init callback arrives at the start of the frame
    runtime->SendApplicationPause(true);
    runtime->SendApplicationPause(false);
    // The runtime and the table let go of the SDK before the scope destroys it.
    runtime->RemoveSystem(&sdk);
    InstallServices({});
  }
  std::ifstream in(LocalSocialService::FileIn(dir.string()));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // One line from the init and one from the resume; the pause adds none.
  ASSERT_EQ(lines.size(), 2u);
  for (const std::string& line : lines) EXPECT_NE(line.find(R"(Z","event":"activate_app"})"), std::string::npos) << line;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace ch
