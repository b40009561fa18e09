/*
 * Checks the table of service pointers that Services::Install puts in place and the accessors that
 * read from it. Tests install a table of doubles, then compare addresses or look at what a service
 * was told. One test also starts a runtime, to see how it enters the table and leaves it again.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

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

// Notes every line it gets.
class RecordingLog : public LogSink {
 public:
  void Write(Log::Level, std::string_view message) override { lines.emplace_back(message); }
  std::vector<std::string> lines;
};

// The harness's doubles, installed here by hand as one table (the harness empties it when it
// goes); no runtime is needed.
class ServicesTest : public ::testing::Test, public HeadlessHarness {
 protected:
  // As a member of the derived class it is built after the harness that holds input, and is
  // destroyed before it.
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
  // Installing replaces the whole table and merges nothing, so the audio and input of the line
  // before are gone.
  Services::Install({});
  EXPECT_EQ(AudioDevice::installed(), nullptr);
  EXPECT_EQ(InputSystem::current(), nullptr);
  EXPECT_EQ(PhysicsWorld::current(), nullptr);
}

TEST_F(ServicesTest, TheAudioDeviceHearsTheListenerStateWhenInstalled) {
  // Switched on beforehand, so that the false expected below can come only from the install.
  audio.SetListenerOn(true);
  Services::Install({.audio = &audio});
  EXPECT_FALSE(audio.listenerOn());  // no scene, so no listener is on
}

TEST_F(ServicesTest, TheRuntimeIsTheClockUntilItGoes) {
  Services::Install({.prefs = &prefs});
  StartRuntime({});
  EXPECT_EQ(&Time::clock(), runtime.get());
  EXPECT_EQ(&Prefs::Get(), &prefs);
  // Starting the runtime made it the clock and left prefs in place; dropping it clears the clock
  // and still keeps prefs.
  runtime.reset();
  EXPECT_EQ(Services::Get().clock, nullptr);
  EXPECT_EQ(&Prefs::Get(), &prefs);
}

TEST_F(ServicesTest, LogLinesGoToTheInstalledLogAndEveryErrorIsCounted) {
  RecordingLog log;
  Services::Install({.log = &log});
  // The count is shared by the whole test run, so its growth is compared; the info line adds
  // nothing to it.
  const int errorsBefore = Log::errorCount();
  Log::Info("scene ", "Level_", 3, " loaded");
  Log::Error("broken");
  EXPECT_EQ(log.lines, (std::vector<std::string>{"scene Level_3 loaded", "broken"}));
  EXPECT_EQ(Log::errorCount(), errorsBefore + 1);
}

}  // namespace
}  // namespace ch::test
