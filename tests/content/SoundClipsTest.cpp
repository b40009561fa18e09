#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ContentOnce.h"
#include "content/SoundClips.h"
#include "platform/audio.h"

namespace ch {
namespace {

bool IsFootsteps(const std::string& name) { return name.rfind("step", 0) == 0 || name.rfind("footstep", 0) == 0; }

float PeakBetween(const AudioClip& clip, float from, float to) {
  float peak = 0;
  const auto first = static_cast<std::size_t>(from * float(clip.sampleRate));
  const auto last = std::min(clip.samples.size(), static_cast<std::size_t>(to * float(clip.sampleRate)));
  for (std::size_t i = first; i < last; ++i) peak = std::max(peak, std::abs(clip.samples[i]));
  return peak;
}

TEST(SoundClipsTest, EveryClipIsShortAudibleAndInRange) {
  test::BuildContentOnce();
  for (const std::string& name : SoundClips::names()) {
    const AudioClip& clip = *AssetStore::Get().Find<AudioClip>(name);
    ASSERT_FALSE(clip.samples.empty()) << name;
    EXPECT_EQ(clip.sampleRate, SoundClips::kSampleRate);
    EXPECT_LT(clip.length(), IsFootsteps(name) ? SoundClips::kStepRunSeconds + 0.01f : 2.0f) << name;
    float peak = 0;
    for (float v : clip.samples) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.2f) << name;
    EXPECT_LE(peak, 1.0f) << name;
    // Fades out, so stopping at the end does not click.
    EXPECT_LT(std::abs(clip.samples.back()), 0.01f) << name;
  }
}

// The player starts a footstep clip every three seconds while walking: each clip must be a run
// of footfalls at an even walking pace that lasts that long, so walking never falls silent.
TEST(SoundClipsTest, EachFootstepClipIsAThreeSecondRunOfSteps) {
  const float pace = SoundClips::kStepRunSeconds / float(SoundClips::kStepsPerRun);
  EXPECT_GT(pace, 0.3f) << "faster than walking";
  EXPECT_LT(pace, 0.7f) << "slower than walking";
  for (const char* name : {"step_1", "step_2"}) {
    const auto clip = SoundClips::Make(name);
    EXPECT_NEAR(clip->length(), SoundClips::kStepRunSeconds, 0.01f) << name;
    for (int k = 0; k < SoundClips::kStepsPerRun; ++k) {
      const float fall = pace * float(k);
      EXPECT_GT(PeakBetween(*clip, fall, fall + SoundClips::kFootfallSeconds), 0.2f) << name << " step " << k;
      EXPECT_LT(PeakBetween(*clip, fall + 0.2f, fall + pace - 0.01f), 0.05f) << name << " after step " << k;
    }
  }
}

TEST(SoundClipsTest, TheTwoFootstepsDiffer) {
  EXPECT_NE(SoundClips::Make("step_1")->samples, SoundClips::Make("step_2")->samples);
  EXPECT_TRUE(SoundClips::Make("no_such_sound")->samples.empty());
}

}  // namespace
}  // namespace ch
