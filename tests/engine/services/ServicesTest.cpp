#include <gtest/gtest.h>

#include "support/HeadlessHarness.h"
#include "platform/Services.h"
#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/social.h"
#include "platform/web.h"

namespace ch::test {
namespace {

// The harness's doubles, installed here by hand as one table (the harness empties it when it
// goes); no runtime is needed.
class ServicesTest : public ::testing::Test, public HeadlessHarness {
 protected:
  InputSystem system{input};
};

TEST_F(ServicesTest, EveryServiceIsReachedThroughTheInstalledTable) {
  Services::Install({.prefs = &prefs,
                     .ads = &ads,
                     .analytics = &analytics,
                     .social = &social,
                     .web = &web,
                     .audio = &audio,
                     .input = &system,
                     .tweens = &tweens});
  EXPECT_EQ(&Prefs::Get(), &prefs);
  EXPECT_EQ(&AdService::Get(), &ads);
  EXPECT_EQ(&AnalyticsService::Get(), &analytics);
  EXPECT_EQ(&SocialService::Get(), &social);
  EXPECT_EQ(&WebOpener::Get(), &web);
  EXPECT_EQ(AudioDevice::installed(), &audio);
  EXPECT_EQ(InputSystem::current(), &system);
  EXPECT_EQ(&TweenManager::Get(), &tweens);
}

TEST_F(ServicesTest, AnEmptyTableLeavesTheOptionalServicesOut) {
  Services::Install({.audio = &audio, .input = &system});
  Services::Install({});
  EXPECT_EQ(AudioDevice::installed(), nullptr);
  EXPECT_EQ(InputSystem::current(), nullptr);
  EXPECT_EQ(PhysicsWorld::current(), nullptr);
}

TEST_F(ServicesTest, TheAudioDeviceHearsTheListenerStateWhenInstalled) {
  audio.SetListenerOn(true);
  Services::Install({.audio = &audio});
  EXPECT_FALSE(audio.listenerOn());  // no scene, so no listener is on
}

TEST_F(ServicesTest, TheRuntimeIsTheClockUntilItGoes) {
  Services::Install({.prefs = &prefs});
  StartRuntime({});
  EXPECT_EQ(&Time::clock(), runtime.get());
  EXPECT_EQ(&Prefs::Get(), &prefs);
  runtime.reset();
  EXPECT_EQ(Services::Get().clock, nullptr);
  EXPECT_EQ(&Prefs::Get(), &prefs);
}

}  // namespace
}  // namespace ch::test
