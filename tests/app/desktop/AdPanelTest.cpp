/*
 * Runs the ad panel against the local ad service in a headless UI and checks what a player would
 * read and tap. SetUp leaves each test with a rewarded video already playing. From there the tests
 * advance time or tap a part, then look objects up by name; a null result means the panel or toast
 * has gone.
 */
#include <gtest/gtest.h>

#include "support/HeadlessHarness.h"
#include "app/desktop/AdPanel.h"
#include "platform/strings.h"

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
    // The video has to load before it can be shown, so this waits the default load time plus a
    // margin. If none is available, the fatal assert below keeps the test body from running.
    harness.Seconds(LocalAdService::Timing{}.loadSeconds + 0.1f);
    ASSERT_TRUE(service.IsRewardedVideoAvailable());
    service.ShowRewardedVideo();
    harness.Frames(2);
  }
  GameObject* Shown() { return harness.runtime->Find("AdPanel"); }
  template <class T>
  T* Part(const char* path) {
    // Needs the panel to be up and the path to exist, as neither lookup is checked for null.
    return Shown()->transform().Find(path)->gameObject().template GetComponent<T>();
  }
  std::string Countdown() { return Part<Text>("SafeArea/Card/Countdown")->text; }
  std::string Toast() {
    GameObject* toast = harness.runtime->Find("AdToast");
    return toast ? toast->transform().Find("SafeArea/Note/Text")->gameObject().GetComponent<Text>()->text : "";
  }

  // Members are destroyed in reverse order, so the harness, which was given pointers to both
  // systems, goes first.
  LocalAdService service;
  AdPanel panel{service};
  HeadlessHarness harness;
};

TEST_F(AdPanelTest, CountsDownWhileTheVideoPlaysAndGoesWhenItEnds) {
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Countdown(), "3 s");
  const float early = Part<Image>("SafeArea/Card/ProgressBack/Progress")->fillAmount;
  harness.Seconds(1.5f);
  EXPECT_EQ(Countdown(), "2 s");
  // The video is over within 3.5 s, so 1.5 s is at least 0.43 of it, clear of the 0.3 margin.
  EXPECT_GT(Part<Image>("SafeArea/Card/ProgressBack/Progress")->fillAmount, early + 0.3f) << "the bar fills as the video plays";
  harness.Seconds(2.0f);
  EXPECT_FALSE(service.showing());
  harness.Frames(2);
  EXPECT_EQ(Shown(), nullptr);
}

TEST_F(AdPanelTest, TheCloseButtonSaysWhatClosingEarlyCosts) {
  EXPECT_EQ(Part<Text>("SafeArea/Close/Label")->text, Strings::Get("ad_close_cost"));
  EXPECT_EQ(Part<Text>("SafeArea/Card/Title")->text, "Rewarded video");
}

TEST_F(AdPanelTest, TheCallToActionIsTheAdsClick) {
  int clicks = 0;
  service.Subscribe(this, RewardedVideoEvents{nullptr, [&](const std::string&) { ++clicks; }, nullptr, nullptr});
  harness.Frames(1);  // laid out
  harness.Tap(UiLayout::ScreenCenter(*Part<RectTransform>("SafeArea/Card/CallToAction")));
  harness.Frames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(service.showing()) << "the video keeps playing";
  // The handler refers to the local counter, and the service outlives this test body.
  service.Unsubscribe(this);
}

TEST_F(AdPanelTest, AToastSaysWhatTheVideoPaidAndGoesByItself) {
  harness.Seconds(3.5f);
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_EQ(Toast(), Strings::Get("ad_toast_nothing")) << "no ad manager asked for this video";
  harness.Seconds(AdPanel::kToastSeconds + 0.2f);
  EXPECT_EQ(harness.runtime->Find("AdToast"), nullptr);
}

TEST_F(AdPanelTest, TheCloseButtonEndsTheVideoEarly) {
  ASSERT_NE(Shown(), nullptr);
  harness.Frames(1);  // laid out
  auto* close = Part<RectTransform>("SafeArea/Close");
  harness.Tap(UiLayout::ScreenCenter(*close));
  EXPECT_FALSE(service.showing());
  harness.Frames(2);
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_EQ(Toast(), "Closed early: nothing earned");
}

}  // namespace
}  // namespace ch::test
