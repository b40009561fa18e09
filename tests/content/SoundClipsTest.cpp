#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ContentOnce.h"
#include "content/SoundClips.h"
#include "platform/audio.h"

namespace ch {
namespace {

TEST(SoundClipsTest, EveryClipIsShortAudibleAndInRange) {
  test::BuildContentOnce();
  for (const std::string& name : SoundClips::names()) {
    const AudioClip& clip = *AssetStore::Get().Find<AudioClip>(name);
    ASSERT_FALSE(clip.samples.empty()) << name;
    EXPECT_EQ(clip.sampleRate, SoundClips::kSampleRate);
    EXPECT_LT(clip.length(), 2.0f) << name;
    float peak = 0;
    for (float v : clip.samples) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.2f) << name;
    EXPECT_LE(peak, 1.0f) << name;
    // Fades out, so stopping at the end does not click.
    EXPECT_LT(std::abs(clip.samples.back()), 0.01f) << name;
  }
}

TEST(SoundClipsTest, TheTwoFootstepsDiffer) {
  EXPECT_NE(SoundClips::Make("step_1")->samples, SoundClips::Make("step_2")->samples);
  EXPECT_TRUE(SoundClips::Make("no_such_sound")->samples.empty());
}

}  // namespace
}  // namespace ch
