/*
 * Tests delayed calls, calls by name, coroutine sequences and random draws on a runtime stepped by
 * hand. Timing is read from outside: a probe notes its call in the shared journal and FrameOf
 * steps until the entry appears, while sequences push frame numbers into a vector the test owns.
 */
#include <gmock/gmock.h>

#include "RuntimeFixture.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

using ::testing::ElementsAre;

class Scheduling : public RuntimeFixture {
 protected:
  Probe* MakeProbe(const char* label) {
    GameObject* o = runtime->CreateObject(label);
    Probe* p = o->AddComponent<Probe>();
    p->label = label;
    return p;
  }
  // The frame (1-based) in which the journal first shows `entry`, or 0.
  int FrameOf(const std::string& entry, int maxFrames) {
    for (int f = 1; f <= maxFrames; ++f) {
      Frames(1);
      // Taking the journal empties it, so each pass sees one frame's entries; the first pass also
      // sees whatever was noted before it.
      auto j = TakeJournal();
      if (std::find(j.begin(), j.end(), entry) != j.end()) return f;
    }
    return 0;
  }
};

struct InvokeCase {
  float delay;
  int frame;  // first frame whose game time reaches the delay, at 60 frames a second
};

void PrintTo(const InvokeCase& c, std::ostream* os) { *os << "After" << c.delay << "s"; }

class InvokeDelay : public Scheduling, public ::testing::WithParamInterface<InvokeCase> {};

TEST_P(InvokeDelay, RunsInTheFirstFrameThatReachesItsTime) {
  Probe* p = MakeProbe("p");
  p->Invoke("Ping", GetParam().delay);
  EXPECT_EQ(FrameOf("p:Ping", 200), GetParam().frame);
}

// A delay is due at frame delay * 60, so 0.2 s gives 12 and 2 s gives 120; a delay of 0 shows up
// in frame 1.
INSTANTIATE_TEST_SUITE_P(Delays, InvokeDelay,
                         ::testing::Values(InvokeCase{0.0f, 1}, InvokeCase{0.2f, 12}, InvokeCase{0.5f, 30},
                                           InvokeCase{2.0f, 120}),
                         CaseName());

TEST_F(Scheduling, InvokeIsDroppedWithItsObject) {
  Probe* p = MakeProbe("p");
  p->Invoke("Ping", 0.1f);
  runtime->Destroy(&p->gameObject());
  EXPECT_EQ(FrameOf("p:Ping", 30), 0);
}

TEST_F(Scheduling, CancelInvokeDropsPendingCalls) {
  Probe* p = MakeProbe("p");
  p->Invoke("Ping", 0.1f);
  p->CancelInvoke();
  EXPECT_EQ(FrameOf("p:Ping", 30), 0);
}

TEST_F(Scheduling, CallByNameRunsRegisteredMethodsOnly) {
  Probe* p = MakeProbe("p");
  // Drops what the hooks have noted so far, so that the final comparison sees just the entries
  // made by Call.
  TakeJournal();
  EXPECT_TRUE(p->Call("Ping"));
  EXPECT_FALSE(p->Call("Pong"));
  EXPECT_FALSE(p->Call("Ping", 3)) << "no int handler of that name";
  EXPECT_THAT(TakeJournal(), ElementsAre("p:Ping"));
}

// The vector is held by reference across the waits, so it must outlive the sequence.
Sequence Steps(std::vector<long>& frames) {
  frames.push_back(Time::frameCount());
  co_await NextFrame{};
  frames.push_back(Time::frameCount());
  WaitSeconds wait{0.25f};
  co_await wait;
  frames.push_back(Time::frameCount());
  // Awaiting the same object again waits the full 0.25 s once more, which is 15 frames.
  co_await wait;
  frames.push_back(Time::frameCount());
}

TEST_F(Scheduling, SequenceRunsToItsFirstWaitAtOnceThenResumesWhenEachWaitIsOver) {
  Probe* p = MakeProbe("p");
  Frames(1);
  std::vector<long> frames;
  p->StartSequence(Steps(frames));
  EXPECT_THAT(frames, ElementsAre(1));
  Frames(40);
  // 0.25 s after frame 2 (t = 2/60) is t = 17/60 (frame 17), then frame 32.
  EXPECT_THAT(frames, ElementsAre(1, 2, 17, 32));
}

TEST_F(Scheduling, SequenceStopsWhenItsObjectIsDeactivated) {
  Probe* p = MakeProbe("p");
  std::vector<long> frames;
  p->StartSequence(Steps(frames));
  p->gameObject().SetActive(false);
  Frames(40);
  // Switching the object on again does not resume the sequence: the one entry is from before its
  // first wait, at frame 0.
  p->gameObject().SetActive(true);
  Frames(40);
  EXPECT_THAT(frames, ElementsAre(0));
}

TEST_F(Scheduling, SameSeedGivesTheSameDrawsAndOtherSeedsDiffer) {
  auto draws = [](uint64_t seed) {
    // Seeding restarts the shared generator, so the draws do not depend on what ran earlier.
    Random::Seed(seed);
    std::vector<float> out;
    for (int i = 0; i < 20; ++i) out.push_back(float(Random::Range(0, 1000)) + Random::Range(0.0f, 1.0f));
    return out;
  };
  EXPECT_EQ(draws(42), draws(42));
  EXPECT_NE(draws(42), draws(43));
}

TEST_F(Scheduling, RandomRangesStayInBounds) {
  for (int i = 0; i < 2000; ++i) {
    int n = Random::Range(0, 19);
    float f = Random::Range(0.2f, 0.8f);
    // The int range excludes its upper end, while the float range may reach it.
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 19);
    ASSERT_GE(f, 0.2f);
    ASSERT_LE(f, 0.8f);
  }
  EXPECT_EQ(Random::Range(5, 5), 5) << "an empty range gives its minimum";
}

}  // namespace
}  // namespace ch::test
