#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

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

namespace ch {
namespace {

// Loudness and a rough timbre of one rendered clip: the level of its loudest tenth of a second
// (how loud it is heard), its length, and how often it crosses zero (its pitch, roughly).
struct ClipFigures {
  float rms = 0;
  float zeroCrossingsPerSecond = 0;
  float seconds = 0;
};

ClipFigures Measure(const std::string& name) {
  const std::unique_ptr<AudioClip> clip = SoundClips::Make(name);
  ClipFigures f;
  const std::vector<float>& s = clip->samples;
  const std::size_t window = SoundClips::kSampleRate / 10;
  double square = 0, loudest = 0;
  int crossings = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    square += double(s[i]) * s[i];
    if (i >= window) square -= double(s[i - window]) * s[i - window];
    loudest = std::max(loudest, square);
    if (i > 0 && (s[i - 1] < 0) != (s[i] < 0)) ++crossings;
  }
  f.seconds = clip->length();
  f.rms = float(std::sqrt(loudest / double(window)));
  f.zeroCrossingsPerSecond = f.seconds > 0 ? float(crossings) / f.seconds : 0.0f;
  return f;
}

const char* const kEventClips[] = {"kill", "door", "vent", "coin", "win", "lose"};

// Each event is heard over the footsteps that play all through a level: louder on average than
// the louder footstep by half again.
TEST(SoundClipsTest, EveryEventClipIsClearlyLouderThanTheFootsteps) {
  const float steps = std::max(Measure("footstep1").rms, Measure("footstep2").rms);
  for (const char* name : kEventClips)
    EXPECT_GT(Measure(name).rms, steps * 1.5f) << name << " at " << Measure(name).rms << " against footsteps at " << steps;
}

// No two event clips could be taken for each other: they differ in length or in pitch by a clear margin.
TEST(SoundClipsTest, NoTwoEventClipsSoundAlike) {
  for (std::size_t i = 0; i < std::size(kEventClips); ++i)
    for (std::size_t j = i + 1; j < std::size(kEventClips); ++j) {
      const ClipFigures a = Measure(kEventClips[i]), b = Measure(kEventClips[j]);
      const float lengthRatio = std::max(a.seconds, b.seconds) / std::max(1e-3f, std::min(a.seconds, b.seconds));
      const float pitchRatio = std::max(a.zeroCrossingsPerSecond, b.zeroCrossingsPerSecond) /
                               std::max(1.0f, std::min(a.zeroCrossingsPerSecond, b.zeroCrossingsPerSecond));
      EXPECT_TRUE(lengthRatio > 1.25f || pitchRatio > 1.25f)
          << kEventClips[i] << " and " << kEventClips[j] << ": lengths " << a.seconds << " / " << b.seconds
          << " s, crossings " << a.zeroCrossingsPerSecond << " / " << b.zeroCrossingsPerSecond << " per s";
    }
}

}  // namespace
}  // namespace ch
