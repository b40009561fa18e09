/*
 * Runs the audio backend on real SDL drivers and checks the message given when no display exists.
 * SDL picks its drivers from environment variables, so each test sets or clears them through
 * ScopedEnv before it touches the backend. The audio test uses real time: it plays short clips,
 * sleeps past their length and asks which voices still play.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/SdlWindow.h"

namespace ch {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copies the old value, since the pointer from getenv may stop being valid once setenv runs.
    // had_ tells a variable that was set to empty from one that was not set.
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (had_) setenv(name_, old_.c_str(), 1);
    else unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
  const char* name_;
  std::string old_;
  bool had_ = false;
};

AudioClip Tone(float seconds) {
  AudioClip clip;
  clip.name = "tone";
  clip.samples.assign(std::size_t(seconds * float(clip.sampleRate)), 0.25f);
  return clip;
}

struct DriverCase {
  const char* label;
  const char* driver;
  bool silent;
};

class SdlAudioTest : public ::testing::TestWithParam<DriverCase> {};

// A real (dummy) device and no device at all behave alike for the game: voices play for the
// clip's length, stop when told and fall silent with the listener.
TEST_P(SdlAudioTest, VoicesLastTheirClipAndStopWithTheListener) {
  // Declared before the audio object, so the driver is chosen when that is built and the old value
  // returns only after it is gone.
  ScopedEnv driver("SDL_AUDIODRIVER", GetParam().driver);
  SdlAudio audio;
  EXPECT_EQ(audio.silent(), GetParam().silent) << audio.silentReason();
  AudioClip clip = Tone(0.15f);
  EXPECT_EQ(audio.Play(clip, 1, false), 0u) << "the listener starts off";
  audio.SetListenerOn(true);
  uint32_t voice = audio.Play(clip, 0.5f, false);
  ASSERT_NE(voice, 0u);
  EXPECT_TRUE(audio.IsPlaying(voice));
  // The clip lasts 150 ms; 400 ms leaves room for a device that consumes sound in blocks.
  SDL_Delay(400);
  EXPECT_FALSE(audio.IsPlaying(voice)) << "over after its length";
  uint32_t looping = audio.Play(clip, 1, true);
  // Longer than one pass of the clip, so a voice still playing has started over.
  SDL_Delay(250);
  EXPECT_TRUE(audio.IsPlaying(looping));
  audio.Stop(looping);
  EXPECT_FALSE(audio.IsPlaying(looping));
  uint32_t cut = audio.Play(clip, 1, true);
  audio.SetListenerOn(false);
  EXPECT_FALSE(audio.IsPlaying(cut));
  EXPECT_NE(cut, voice) << "voices are never reused";
}

INSTANTIATE_TEST_SUITE_P(Drivers, SdlAudioTest,
                         ::testing::Values(DriverCase{"dummy device", "dummy", false},
                                           DriverCase{"no device", "no-such-driver", true}),
                         [](const auto& info) { return std::string(info.param.silent ? "NoDevice" : "DummyDevice"); });

TEST(SdlWindowTest, WithoutADisplayItSuggestsHeadless) {
  ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr), driver("SDL_VIDEODRIVER", nullptr);
  std::string message;
  EXPECT_FALSE(SdlWindow::DisplayAvailable(message));
  EXPECT_NE(message.find("--headless"), std::string::npos) << message;
  EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
}

}  // namespace
}  // namespace ch
