#include <gtest/gtest.h>

#include "support/HeadlessHarness.h"
#include "app/desktop/AdPanel.h"

namespace ch::test {
namespace {

// The ad service's panel in a window: shown while a video plays, counting down, closed by its
// button, which ends the video without paying.
class AdPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessSetup setup;
    setup.settings = RuntimeSettings{CH_CONTENT_DIR, 1};
    setup.screenWidth = 720;
    setup.screenHeight = 1280;
    setup.input = true;
    setup.ui = true;
    setup.systems = {&service, &panel};
    harness.Start(setup);
    service.Init("5f3c9a1e");
    harness.Seconds(LocalAdService::Timing{}.loadSeconds + 0.1f);
    ASSERT_TRUE(service.IsRewardedVideoAvailable());
    service.ShowRewardedVideo();
    harness.Frames(2);
  }
  GameObject* Shown() { return harness.runtime->Find("AdPanel"); }
  std::string Countdown() { return Shown()->transform().Find("Countdown")->gameObject().GetComponent<Text>()->text; }

  LocalAdService service;
  AdPanel panel{service};
  HeadlessHarness harness;
};

TEST_F(AdPanelTest, CountsDownWhileTheVideoPlaysAndGoesWhenItEnds) {
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Countdown(), "3");
  harness.Seconds(1.5f);
  EXPECT_EQ(Countdown(), "2");
  harness.Seconds(2.0f);
  EXPECT_FALSE(service.showing());
  harness.Frames(2);
  EXPECT_EQ(Shown(), nullptr);
}

TEST_F(AdPanelTest, TheCloseButtonEndsTheVideoEarly) {
  ASSERT_NE(Shown(), nullptr);
  harness.Frames(1);  // laid out
  auto* close = Shown()->transform().Find("Close")->gameObject().GetComponent<RectTransform>();
  harness.Tap(UiLayout::ScreenCenter(*close));
  EXPECT_FALSE(service.showing());
  harness.Frames(2);
  EXPECT_EQ(Shown(), nullptr);
}

}  // namespace
}  // namespace ch::test
