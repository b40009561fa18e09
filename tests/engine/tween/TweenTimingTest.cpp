// Timing, loops, callbacks and handles, on float tweens of a plain variable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/TweenEasing.h"
#include "engine/tween/TweenManager.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

// Indexed by the numeric value of Ease, so the names must stand in the enum's order, and a new
// easing needs its name here before a case uses it.
const char* const kEaseNames[] = {"Linear", "InQuad", "OutQuad", "InOutQuad"};

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

void PrintTo(const EaseCase& c, std::ostream* os) { *os << kEaseNames[static_cast<int>(c.ease)] << "At" << c.t; }

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, MapTimeToProgress) {
  const EaseCase& c = GetParam();
  EXPECT_FLOAT_EQ(ApplyEase(c.ease, c.t), c.expected);
}

// The ends map to themselves and the middle points pin the curve: InQuad at 0.5 is 0.5 * 0.5 =
// 0.25, OutQuad is 1 - 0.5 * 0.5 = 0.75, and InOutQuad at 0.75 is 1 - 2 * 0.25 * 0.25 = 0.875.
INSTANTIATE_TEST_SUITE_P(Tween, EaseValues,
                         ::testing::Values(EaseCase{Ease::Linear, 0.0f, 0.0f}, EaseCase{Ease::Linear, 1.0f, 1.0f},
                                           EaseCase{Ease::Linear, 0.25f, 0.25f},
                                           EaseCase{Ease::InQuad, 0.0f, 0.0f}, EaseCase{Ease::InQuad, 1.0f, 1.0f},
                                           EaseCase{Ease::InQuad, 0.5f, 0.25f},
                                           EaseCase{Ease::OutQuad, 0.0f, 0.0f}, EaseCase{Ease::OutQuad, 1.0f, 1.0f},
                                           EaseCase{Ease::OutQuad, 0.5f, 0.75f},
                                           EaseCase{Ease::InOutQuad, 0.0f, 0.0f},
                                           EaseCase{Ease::InOutQuad, 1.0f, 1.0f},
                                           EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                                           EaseCase{Ease::InOutQuad, 0.75f, 0.875f}),
                         CaseName());

// A float that tweens can read and write, with a record of the callbacks.
class FloatTween : public ::testing::Test {
 protected:
  Tweener To(float end, float duration) {
    return tweens.Float([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
  // Advances in steps that are exact in binary, so loop ends fall on a step.
  void Run(float seconds, float step = 0.125f) {
    // Whole steps are taken until the time is reached, so a span that is no multiple of the step
    // overshoots; passing the span itself as the step gives a single advance.
    for (float t = 0.0f; t < seconds; t += step) tweens.AdvanceTweens(step);
  }

  TweenManager tweens{16};
  float value = 0.0f;
  std::vector<std::string> events;
};

struct TimeCase {
  Ease ease;
  float time;
  float expected;
};

void PrintTo(const TimeCase& c, std::ostream* os) { *os << kEaseNames[static_cast<int>(c.ease)] << "At" << c.time << "s"; }

class FloatTweenAtTime : public FloatTween, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(FloatTweenAtTime, FollowsItsEasing) {
  const TimeCase& c = GetParam();
  To(10.0f, 2.0f).SetEase(c.ease);
  tweens.AdvanceTweens(c.time);
  EXPECT_NEAR(value, c.expected, 1e-4f);
}

// Each time is divided by the 2 s duration, eased, then scaled to 10: OutQuad at 0.5 s has t =
// 0.25, and 1 - 0.75 * 0.75 = 0.4375 gives 4.375.
INSTANTIATE_TEST_SUITE_P(Tween, FloatTweenAtTime,
                         ::testing::Values(TimeCase{Ease::Linear, 0.5f, 2.5f}, TimeCase{Ease::Linear, 1.0f, 5.0f},
                                           TimeCase{Ease::OutQuad, 0.5f, 4.375f},
                                           TimeCase{Ease::OutQuad, 1.0f, 7.5f}, TimeCase{Ease::InQuad, 1.0f, 2.5f},
                                           TimeCase{Ease::InOutQuad, 0.5f, 1.25f},
                                           TimeCase{Ease::InOutQuad, 1.5f, 8.75f}),
                         CaseName());

TEST_F(FloatTween, DefaultEasingIsOutQuad) {
  To(10.0f, 2.0f);
  tweens.AdvanceTweens(1.0f);
  EXPECT_FLOAT_EQ(value, 7.5f);
}

TEST_F(FloatTween, DelayWaitsThenReadsTheStartAndUsesTheRestOfTheFrame) {
  int updates = 0;
  To(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnUpdate([&] { ++updates; });
  tweens.AdvanceTweens(0.4f);
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(updates, 0);
  value = 4.0f;  // moved by someone else during the delay: the tween starts from here
  // The advances add up to 0.75 s, which leaves 0.25 s after the delay: 4 + (10 - 4) * 0.25 = 5.5.
  // Spending the whole 0.35 s on the tween would give 6.1.
  tweens.AdvanceTweens(0.35f);
  EXPECT_NEAR(value, 5.5f, 1e-5f);
  EXPECT_EQ(updates, 1);
}

// A loop count of -1 never ends, and 0 plays once.
struct LoopCase {
  int loops;
  LoopType type;
  float time;
  float expected;
  bool stillActive;
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.loops << (c.type == LoopType::Yoyo ? "Yoyo" : "Restart") << "At" << c.time << "s"; }

class FloatTweenLoops : public FloatTween, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(FloatTweenLoops, PlayInSmallStepsOrOneLargeStep) {
  const LoopCase& c = GetParam();
  // The same time is played in eighths of a second and then in one advance that may cross several
  // loop ends; both must reach the same value and complete at most once.
  for (float step : {0.125f, c.time}) {
    // The tween reads its start from here, so the second pass has to begin at 0 again.
    value = 0.0f;
    int completions = 0;
    TweenId id = To(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
    Run(c.time, step);
    EXPECT_NEAR(value, c.expected, 1e-4f) << "step " << step;
    EXPECT_EQ(tweens.IsActive(id), c.stillActive) << "step " << step;
    EXPECT_EQ(completions, c.stillActive ? 0 : 1) << "step " << step;
    // A tween that is still active would go on writing the value during the next pass.
    tweens.KillAll();
  }
}

// With Yoyo the odd loops, counted from 0, run backwards: 5.25 s is a quarter into loop 5, so 10 -
// 2.5 = 7.5, while 100.5 s is halfway through loop 100, going forwards, so 5. An ended tween rests
// where its last loop ends: two Yoyo loops finish at 0, three at 10.
INSTANTIATE_TEST_SUITE_P(
    Tween, FloatTweenLoops,
    ::testing::Values(LoopCase{3, LoopType::Restart, 0.25f, 2.5f, true},
                      LoopCase{3, LoopType::Restart, 1.25f, 2.5f, true},
                      LoopCase{3, LoopType::Restart, 2.5f, 5.0f, true},
                      LoopCase{3, LoopType::Restart, 3.0f, 10.0f, false},
                      LoopCase{2, LoopType::Yoyo, 1.25f, 7.5f, true}, LoopCase{2, LoopType::Yoyo, 1.75f, 2.5f, true},
                      LoopCase{2, LoopType::Yoyo, 2.0f, 0.0f, false}, LoopCase{3, LoopType::Yoyo, 2.25f, 2.5f, true},
                      LoopCase{3, LoopType::Yoyo, 3.5f, 10.0f, false},
                      LoopCase{-1, LoopType::Yoyo, 5.25f, 7.5f, true},
                      LoopCase{-1, LoopType::Yoyo, 100.5f, 5.0f, true},
                      LoopCase{-1, LoopType::Restart, 7.75f, 7.5f, true},
                      LoopCase{0, LoopType::Restart, 1.0f, 10.0f, false}),
                         CaseName());

// An even number of Yoyo loops ends back at 0.1, an odd number at 0.7. The steps of a sixtieth of
// a second need not add up to the loop ends exactly in floating point, yet the value is compared
// exactly, and the last update must already show it.
TEST_F(FloatTween, CompletionSetsTheExactEndBeforeCallbacks) {
  struct Case {
    int loops;
    float expected;
  };
  for (Case c : {Case{1, 0.7f}, Case{2, 0.1f}, Case{3, 0.7f}}) {
    value = 0.1f;
    events.clear();
    To(0.7f, 0.3f).SetLoops(c.loops, LoopType::Yoyo)
        .OnUpdate([&] { events.push_back("update " + std::to_string(value)); })
        .OnComplete([&] {
          EXPECT_EQ(value, c.expected) << c.loops << " loops";
          events.push_back("complete");
        });
    Run(1.0f, 1.0f / 60.0f);
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], "update " + std::to_string(c.expected));
    EXPECT_EQ(events.back(), "complete");
  }
}

TEST_F(FloatTween, KillStopsWhereItIsWithoutCompleting) {
  bool completed = false;
  TweenId id = To(10.0f, 1.0f).OnComplete([&] { completed = true; });
  tweens.AdvanceTweens(0.5f);
  const float reached = value;
  tweens.Kill(id);
  Run(2.0f);
  EXPECT_EQ(value, reached);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(tweens.IsActive(id));
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(FloatTween, KillAllStopsEveryTweenWithoutCompleting) {
  float other = 0.0f;
  int completions = 0;
  To(10.0f, 1.0f).OnComplete([&] { ++completions; });
  tweens.Float([&] { return other; }, [&](float v) { other = v; }, 5.0f, 1.0f).SetDelay(0.6f)
      .OnComplete([&] { ++completions; });
  // At 0.5 s the second tween is still inside its 0.6 s delay, so it has written nothing yet and
  // must not do so after KillAll.
  tweens.AdvanceTweens(0.5f);
  const float reached = value;
  tweens.KillAll();
  Run(3.0f);
  EXPECT_EQ(value, reached);
  EXPECT_EQ(other, 0.0f);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(FloatTween, HandleOfAnEndedTweenNamesNothing) {
  TweenId first = To(1.0f, 0.25f);
  Run(0.5f);
  TweenId second = To(2.0f, 1.0f);
  ASSERT_EQ(second.index, first.index) << "the slot is reused, so only the generation tells them apart";
  tweens.Kill(first);
  tweens.Kill(TweenId{});
  EXPECT_FALSE(tweens.IsActive(first));
  EXPECT_TRUE(tweens.IsActive(second));
}

TEST_F(FloatTween, TweenStartedInACallbackFirstMovesAtTheNextAdvance) {
  float other = 0.0f;
  To(1.0f, 0.5f).OnComplete([&] {
    tweens.Float([&] { return other; }, [&](float v) { other = v; }, 10.0f, 1.0f).SetEase(Ease::Linear);
  });
  tweens.AdvanceTweens(0.5f);
  EXPECT_EQ(other, 0.0f);
  // This is the new tween's first advance: half of its 1 s takes it to 5.
  tweens.AdvanceTweens(0.5f);
  EXPECT_FLOAT_EQ(other, 5.0f);
}

TEST_F(FloatTween, KillingInsideCallbacksIsSafe) {
  float other = 0.0f;
  bool selfCompleted = false;
  // The callback captures both handles by reference because they are assigned only after it is set
  // up; by the time it runs, in the advance below, both are filled in.
  TweenId later, self;
  self = To(1.0f, 0.5f)
             .OnUpdate([&] {
               tweens.Kill(later);
               tweens.Kill(self);
             })
             .OnComplete([&] { selfCompleted = true; });
  later = tweens.Float([&] { return other; }, [&](float v) { other = v; }, 10.0f, 1.0f);
  // The step equals the first tween's whole duration, so its last update and its completion would
  // fall in this one advance.
  tweens.AdvanceTweens(0.5f);
  EXPECT_FALSE(selfCompleted) << "killed by its own last update";
  EXPECT_EQ(other, 0.0f) << "killed before its turn in the same advance";
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(FloatTween, KillAllFromACompletionLeavesLaterStartsRunning) {
  float other = 0.0f;
  To(1.0f, 0.5f).OnComplete([&] {
    // This ends the 5 s tween as well, but not the one started right after it, so exactly one
    // stays active.
    tweens.KillAll();
    tweens.Float([&] { return other; }, [&](float v) { other = v; }, 10.0f, 1.0f);
  });
  To(1.0f, 5.0f);
  tweens.AdvanceTweens(0.5f);
  EXPECT_EQ(tweens.activeCount(), 1u);
  tweens.AdvanceTweens(0.5f);
  EXPECT_GT(other, 0.0f);
}

}  // namespace
}  // namespace ch::test
