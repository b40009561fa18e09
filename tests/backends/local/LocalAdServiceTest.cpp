/*
 * Runs the local ad service on a runtime, moves time on with Seconds, and checks when a video is
 * ready and which events arrive in what order. Init starts a load, ShowRewardedVideo uses up the
 * loaded video, and another load follows the show. The fixture's subscriber records each event as
 * a string, so a test compares one list.
 */
#include <gtest/gtest.h>

#include "support/RuntimeHarness.h"
#include "backends/local/LocalAdService.h"
#include "platform/scene.h"

namespace ch {
namespace {

// The local service on a runtime, with a subscriber that records the events in order.
class LocalAds : public ::testing::Test, public test::RuntimeHarness {
 protected:
  void SetUp() override {
    StartRuntime({CH_CONTENT_DIR, 1}, {&service});
    service.Subscribe(this, RewardedVideoEvents{
                                [this] { events.push_back("opened"); },
                                [this](const std::string&) { events.push_back("clicked"); },
                                [this](const std::string& placement) { events.push_back("rewarded " + placement); },
                                [this] { events.push_back("closed"); },
                            });
  }
  void TearDown() override {
    // The service belongs to the fixture, not to the runtime, so it is taken off before the
    // runtime is destroyed.
    runtime->RemoveSystem(&service);
    runtime.reset();
  }
  // Seconds to load a video, then seconds it plays; the waits in the tests are chosen around these
  // two.
  LocalAdService service{LocalAdService::Timing{1.0f, 3.0f}};
  std::vector<std::string> events;
};

TEST_F(LocalAds, AVideoIsReadyAfterItsLoadAndAgainAfterEachShow) {
  EXPECT_FALSE(service.IsRewardedVideoAvailable());
  service.ValidateIntegration();
  service.Init("5f3c9a1e");
  Seconds(0.9f);
  EXPECT_FALSE(service.IsRewardedVideoAvailable());
  // 0.9 + 0.2 = 1.1 seconds, just past the one-second load.
  Seconds(0.2f);
  ASSERT_TRUE(service.IsRewardedVideoAvailable());

  service.ShowRewardedVideo();
  EXPECT_TRUE(service.showing());
  EXPECT_FALSE(service.IsRewardedVideoAvailable());
  EXPECT_TRUE(events.empty());  // events arrive with the next frame
  Seconds(1.0f / 60.0f);
  EXPECT_EQ(events, std::vector<std::string>{"opened"});
  // The frame that delivers "opened" already counts towards the playing time.
  EXPECT_NEAR(service.secondsLeft(), 3.0f - 1.0f / 60.0f, 1e-3f);
  Seconds(3.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "rewarded DefaultRewardedVideo", "closed"}));
  EXPECT_FALSE(service.showing());
  EXPECT_FALSE(service.IsRewardedVideoAvailable());
  Seconds(1.05f);
  EXPECT_TRUE(service.IsRewardedVideoAvailable());
}

TEST_F(LocalAds, ATapOnTheCallToActionIsAClickWhileTheVideoPlays) {
  service.Init("5f3c9a1e");
  Seconds(1.1f);
  // No video is on screen yet, so this click must leave no event; the later one gives the single
  // "clicked" in the list.
  service.Click();
  service.ShowRewardedVideo();
  Seconds(1.5f);
  // 1.5 of 3 seconds is half; the tolerance of 0.02 is 0.06 seconds, a few frames.
  EXPECT_NEAR(service.progress(), 0.5f, 0.02f);
  service.Click();
  Seconds(1.0f / 60.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "clicked"})) << "a click with no video on screen is dropped";
  // Takes the playing time to about 3.5 seconds, past the end, where progress is back at zero.
  Seconds(2.0f);
  EXPECT_EQ(service.progress(), 0.0f);
}

TEST_F(LocalAds, ClosingBeforeTheEndPaysNothing) {
  service.Init("5f3c9a1e");
  Seconds(1.1f);
  service.ShowRewardedVideo();
  Seconds(1.0f);
  service.Close();
  // Runs well past the two seconds that were left, so a late reward would show up in the list.
  Seconds(5.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
}

TEST_F(LocalAds, ShowingWithoutAReadyVideoDoesNothing) {
  service.ShowRewardedVideo();
  service.Init("5f3c9a1e");
  // The load has only just begun, and a refused show is not kept for later: five seconds on there
  // is still no event.
  service.ShowRewardedVideo();
  Seconds(5.0f);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(service.showing());
}

TEST_F(LocalAds, WithoutAnAppKeyNoVideoIsEverReady) {
  service.Init("");
  Seconds(3.0f);
  EXPECT_FALSE(service.IsRewardedVideoAvailable());
}

TEST_F(LocalAds, AHandlerMayUnsubscribeWhileEventsAreDelivered) {
  int closes = 0;
  // The handler for closing removes its own subscription while it is being called. The three empty
  // handlers must be passed over without a call.
  service.Subscribe(&closes, RewardedVideoEvents{{}, {}, {}, [&] {
                                                   ++closes;
                                                   service.Unsubscribe(&closes);
                                                 }});
  service.Init("5f3c9a1e");
  for (int video = 0; video < 2; ++video) {
    Seconds(1.1f);
    service.ShowRewardedVideo();
    Seconds(3.1f);
  }
  EXPECT_EQ(closes, 1);
  // Two videos, each giving the fixture's subscriber opened, rewarded and closed: it loses nothing
  // when the other one leaves.
  EXPECT_EQ(events.size(), 6u);
}

}  // namespace
}  // namespace ch
