#include <gtest/gtest.h>

#include <vector>

#include "InputFixture.h"

namespace ch::test {
namespace {

class PauseRecorder : public Component {
 public:
  void OnApplicationPause(bool paused) override { heard.push_back(paused); }
  std::vector<bool> heard;
};

using ApplicationPauseTest = InputFixture;

// The window's minimise and restore (and the page's hide and show in a browser) arrive as input
// and reach every running component, in order, in the frame they happen.
TEST_F(ApplicationPauseTest, GoingToTheBackgroundAndBackReachesTheComponents) {
  auto* recorder = runtime->CreateObject("Recorder")->AddComponent<PauseRecorder>();
  Frame();
  input.SetPaused(true);
  input.NextFrame();
  input.SetPaused(false);
  Frame();
  EXPECT_EQ(recorder->heard, std::vector<bool>{true});
  Frame();
  EXPECT_EQ(recorder->heard, (std::vector<bool>{true, false}));
}

TEST_F(ApplicationPauseTest, AnInactiveObjectHearsNothing) {
  GameObject* object = runtime->CreateObject("Recorder");
  auto* recorder = object->AddComponent<PauseRecorder>();
  object->SetActive(false);
  input.SetPaused(true);
  Frame();
  EXPECT_TRUE(recorder->heard.empty());
}

}  // namespace
}  // namespace ch::test
