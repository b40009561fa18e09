/*
 * Plays sources through the headless audio backend and compares what the components report with
 * what the backend recorded. Each test gets a freshly started runtime, puts a listener and sources
 * on new objects, acts on them and then reads isPlaying, playCount or the list of played clips.
 * Whether a play counts depends on the listener's state at the moment of Play, so the tests set up
 * the listener first. The two shared clips hold silence of a known length, which fixes when a
 * voice ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/HeadlessHarness.h"
#include "backends/headless/HeadlessAudio.h"
#include "platform/audio.h"

namespace ch {
namespace {

using Clips = std::vector<std::string>;

// A clip of `seconds` of silence, so that voices have a length.
AudioClip* MakeClip(const std::string& name, float seconds) {
  // The name must be one the asset store can find, since the result is used at once.
  AudioClip* clip = AssetStore::Get().Find<AudioClip>(name);
  // The clip's own rate turns seconds into samples: at a rate of 44100, 0.5 s gives 22050 zeros.
  // Assigning replaces the samples already there.
  clip->samples.assign(static_cast<std::size_t>(seconds * float(clip->sampleRate)), 0.0f);
  return clip;
}

class AudioTest : public ::testing::Test, public test::HeadlessHarness {
 protected:
  void SetUp() override {
    Start({.settings = {CH_FIXTURE_DIR "/../engine/audio", 1}, .audio = true});
    // The lengths matter to the voice length test, whose first check at 0.4 s falls after the end
    // of knife and before the end of step.
    step = MakeClip("step_1", 0.5f);
    knife = MakeClip("knife", 0.3f);
  }
  void TearDown() override { Stop(); }
  AudioListener* AddListener() { return runtime->CreateObject("Camera")->AddComponent<AudioListener>(); }
  AudioSource* AddSource(AudioClip* clip) {
    auto* source = runtime->CreateObject("Source")->AddComponent<AudioSource>();
    source->clip = clip;
    return source;
  }
  AudioClip* step = nullptr;
  AudioClip* knife = nullptr;
};

// The enabled and objectActive values are applied only when hasListener is true.
struct ListenerCase {
  const char* label;
  bool hasListener;
  bool enabled;
  bool objectActive;
  bool audible;
};

class AudioListenerCaseTest : public AudioTest, public ::testing::WithParamInterface<ListenerCase> {};

TEST_P(AudioListenerCaseTest, SoundReachesTheDeviceOnlyWhileTheListenerIsOn) {
  const ListenerCase& c = GetParam();
  if (c.hasListener) {
    AudioListener* listener = AddListener();
    listener->SetEnabled(c.enabled);
    listener->gameObject().SetActive(c.objectActive);
  }
  AudioSource* source = AddSource(step);
  source->Play();
  EXPECT_EQ(AudioListener::on(), c.audible);
  EXPECT_EQ(audio.listenerOn(), c.audible);
  EXPECT_EQ(source->isPlaying(), c.audible);
  // A play without a working listener must leave no entry at all, not an entry marked as silent.
  EXPECT_EQ(audio.playedClips(), c.audible ? Clips{"step_1"} : Clips{});
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioListenerCaseTest,
                         ::testing::Values(ListenerCase{"On", true, true, true, true},
                                           ListenerCase{"Disabled", true, false, true, false},
                                           ListenerCase{"OnAnInactiveObject", true, true, false, false},
                                           ListenerCase{"NoListener", false, false, false, false}),
                         [](const auto& info) { return std::string(info.param.label); });

// The play made while the listener is off still has knife as its clip, so recording it by mistake
// would show as a second "knife" before the last "step_1".
TEST_F(AudioTest, RecordKeepsThePlaysOfTheOnPeriodsInOrder) {
  AudioListener* listener = AddListener();
  AudioSource* source = AddSource(step);
  source->Play();
  source->clip = knife;
  source->Play();
  listener->SetEnabled(false);
  source->Play();
  listener->SetEnabled(true);
  source->clip = step;
  source->Play();
  EXPECT_EQ(audio.playedClips(), (Clips{"step_1", "knife", "step_1"}));
  for (const HeadlessAudio::Played& p : audio.played()) EXPECT_TRUE(p.listenerOn) << p.clip;
}

TEST_F(AudioTest, SwitchingOffSilencesWhatIsPlaying) {
  AudioListener* listener = AddListener();
  AudioSource* source = AddSource(step);
  // A looping voice cannot end by itself, so the silence below can only come from the listener.
  source->loop = true;
  source->Play();
  ASSERT_TRUE(source->isPlaying());
  listener->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(audio.listenerOn());
}

TEST_F(AudioTest, VoiceSoundsForItsClipsLengthUnlessItLoops) {
  AddListener();
  AudioSource* once = AddSource(step);
  AudioSource* looping = AddSource(knife);
  looping->loop = true;
  once->Play();
  looping->Play();
  Seconds(0.4f);
  EXPECT_TRUE(once->isPlaying());
  // Now 0.6 s have passed: step, 0.5 s long, has ended, while knife has run through its 0.3 s
  // twice and sounds on because it loops.
  Seconds(0.2f);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_TRUE(looping->isPlaying());
  looping->Stop();
  EXPECT_FALSE(looping->isPlaying());
}

// One Stop must silence the source after two plays. If the second Play had added a voice, a
// looping one would be left over. Both plays still count.
TEST_F(AudioTest, PlayingAgainRestartsInsteadOfStacking) {
  AddListener();
  AudioSource* source = AddSource(step);
  source->loop = true;
  source->Play();
  source->Play();
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audio.playCount(), 2u);
}

TEST_F(AudioTest, DisabledSourceStopsAndStaysSilent) {
  AddListener();
  AudioSource* source = AddSource(step);
  source->loop = true;
  source->Play();
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  // The count below stays at 1, so a Play on a disabled source is dropped before it reaches the
  // device.
  source->Play();
  EXPECT_EQ(audio.playCount(), 1u);
}

TEST_F(AudioTest, SourceWithoutClipPlaysNothing) {
  AddListener();
  AddSource(nullptr)->Play();
  EXPECT_EQ(audio.playCount(), 0u);
}

TEST_F(AudioTest, PlayOnAwakeSoundsWhenTheSourceComesAlive) {
  AddListener();
  GameObject* holder = runtime->CreateObject("Holder");
  // Keeping the holder inactive lets the clip and the flag be set before the source wakes. The
  // count of 0 shows that setting them starts nothing.
  holder->SetActive(false);
  auto* source = holder->AddComponent<AudioSource>();
  source->clip = knife;
  source->playOnAwake = true;
  EXPECT_EQ(audio.playCount(), 0u);
  holder->SetActive(true);
  EXPECT_EQ(audio.playedClips(), Clips{"knife"});
}

TEST_F(AudioTest, FindGivesTheScenesListenerUntilItIsDestroyed) {
  EXPECT_EQ(AudioListener::Find(), nullptr);
  AudioListener* listener = AddListener();
  EXPECT_EQ(AudioListener::Find(), listener);
  runtime->Destroy(&listener->gameObject());
  // Destruction is checked after a frame has run, not straight after the call to Destroy.
  Frame();
  EXPECT_EQ(AudioListener::Find(), nullptr);
  EXPECT_FALSE(AudioListener::on());
}

TEST_F(AudioTest, SceneCanStartMutedAndSwitchOnLater) {
  ASSERT_TRUE(runtime->LoadSceneNow("Muted"));
  AudioSource* steps = runtime->Find("Steps")->GetComponent<AudioSource>();
  EXPECT_EQ(steps->clip, step);
  EXPECT_FLOAT_EQ(steps->volume, 0.5f);
  EXPECT_TRUE(steps->loop);
  EXPECT_FALSE(AudioListener::on());
  EXPECT_EQ(audio.playCount(), 0u);
  AudioListener::Find()->SetEnabled(true);
  steps->Play();
  // Exactly one play means that switching the listener on did not start the source by itself; the
  // explicit Play did.
  ASSERT_EQ(audio.played().size(), 1u);
  EXPECT_FLOAT_EQ(audio.played()[0].volume, 0.5f);
  EXPECT_TRUE(audio.played()[0].loop);
}

TEST_F(AudioTest, RecordOfALongRunIsBounded) {
  AddListener();
  AudioSource* source = AddSource(step);
  // The total is more than twice the capacity and no multiple of it, so the record overflows
  // repeatedly and ends partway. A capacity of 4 would give 11 plays, with 4 kept and all 11
  // counted.
  const std::size_t total = 2 * HeadlessAudio::kRecordCapacity + 3;
  for (std::size_t i = 0; i < total; ++i) source->Play();
  EXPECT_EQ(audio.playCount(), total);
  EXPECT_EQ(audio.played().size(), HeadlessAudio::kRecordCapacity);
}

}  // namespace
}  // namespace ch
