// Tweens of scene objects, started through the Tween facade and advanced by the frame loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenManager.h"
#include "platform/Services.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace ch::test {
namespace {

// Compares axis by axis, so a failure names the component that is off.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Gives each test a fresh scene: a parent at x = 10 and a child at local (2, 1, 0), so at world
// (12, 1, 0). The tween manager is both a system of the runtime, which advances it each frame, and
// the installed service that the Tween facade works through.
class TransformTween : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime = std::make_unique<Runtime>(RuntimeSettings{CH_FIXTURE_DIR, 3});
    runtime->AddSystem(&tweens);
    Services::Install({.tweens = &tweens, .clock = runtime.get()});
    parent = runtime->CreateObject("Parent");
    parent->transform().SetLocalPosition(Vec3(10, 0, 0));
    object = runtime->CreateObject("Object", &parent->transform());
    object->transform().SetLocalPosition(Vec3(2, 1, 0));
  }
  void TearDown() override {
    // The runtime goes first, so its objects are torn down while the tween and clock services are
    // still installed.
    runtime.reset();
    Services::Install({});
  }
  // Frames that are exact in binary, so loop ends fall on a frame.
  void Run(float seconds, float frame = 0.125f) {
    // Runs whole frames until the time is reached: Run(0.5f) is exactly four frames of 0.125,
    // while a length between frames rounds up, so 0.2 would take two. Zero or less runs none.
    for (float t = 0.0f; t < seconds; t += frame) runtime->RunFrame(frame);
  }
  Transform& target() { return object->transform(); }

  // Declared before the runtime, which holds a pointer to it, so it is also destroyed after the
  // runtime.
  TweenManager tweens{64};
  std::unique_ptr<Runtime> runtime;
  GameObject* parent = nullptr;
  // A plain pointer that Destroy does not reset. Tests that destroy the object use neither it nor
  // target() afterwards.
  GameObject* object = nullptr;
};

struct KindCase {
  const char* name;
  std::function<Tweener(Transform&)> start;
  std::function<Vec3(const Transform&)> read;
  Vec3 half;
  Vec3 end;
};

class TweenKinds : public TransformTween, public ::testing::WithParamInterface<KindCase> {};

// Linear easing makes the halfway value the mean of start and end. The two runs add up to exactly
// the tween's one second, so the last frame must both land on the end value and retire the id.
TEST_P(TweenKinds, ReachHalfWayAndTheEnd) {
  const KindCase& c = GetParam();
  TweenId id = c.start(target()).SetEase(Ease::Linear);
  Run(0.5f);
  ExpectNear(c.read(target()), c.half);
  Run(0.5f);
  ExpectNear(c.read(target()), c.end);
  EXPECT_FALSE(Tween::IsActive(id));
}

Vec3 WorldPosition(const Transform& t) { return t.position(); }
Vec3 LocalPosition(const Transform& t) { return t.localPosition(); }
Vec3 LocalScale(const Transform& t) { return t.localScale(); }

// The first case tells world from local space: the child starts at world (12, 1, 0), so halfway to
// (10, 5, 0) is (11, 3, 0). The single-axis cases also check that the other axes keep their
// values: x goes from 2 to 0 by way of 1 while y stays 1.
INSTANTIATE_TEST_SUITE_P(
    Tween, TweenKinds,
    ::testing::Values(
        KindCase{"MoveInWorldUnderAParent", [](Transform& t) { return Tween::Move(t, Vec3(10, 5, 0), 1.0f); },
                 WorldPosition, Vec3(11, 3, 0), Vec3(10, 5, 0)},
        KindCase{"MoveLocalX", [](Transform& t) { return Tween::MoveLocalX(t, 0.0f, 1.0f); }, LocalPosition,
                 Vec3(1, 1, 0), Vec3(0, 1, 0)},
        KindCase{"MoveLocalY", [](Transform& t) { return Tween::MoveLocalY(t, 3.0f, 1.0f); }, LocalPosition,
                 Vec3(2, 2, 0), Vec3(2, 3, 0)},
        KindCase{"Scale", [](Transform& t) { return Tween::Scale(t, Vec3(1.3f), 1.0f); }, LocalScale, Vec3(1.15f),
                 Vec3(1.3f)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransformTween, EndlessYoyoGoesDownAndUpAgain) {
  GameObject* grid = runtime->CreateObject("Grid");
  grid->transform().SetLocalPosition(Vec3(0, 1.5f, 0));
  // Each pass takes 2 s, so a round trip takes 4 s. A quarter of the way down the easing has
  // covered 0.4375 of the 0.8 drop, which gives 1.5 - 0.35 = 1.15. At 40 s ten round trips are
  // done and y is back at 1.5.
  TweenId id = Tween::MoveLocalY(grid->transform(), 1.5f - 0.8f, 2.0f).SetLoops(-1, LoopType::Yoyo);
  struct Sample {
    float time;
    float y;
  };
  // Default easing, mirrored on the way up.
  const Sample samples[] = {{0.5f, 1.15f}, {1.0f, 0.9f}, {2.0f, 0.7f}, {3.0f, 0.9f},
                            {3.5f, 1.15f}, {4.0f, 1.5f}, {6.0f, 0.7f}, {40.0f, 1.5f}};
  float now = 0.0f;
  for (const Sample& s : samples) {
    // Runs just the gap since the previous sample. The gaps are multiples of the 0.125 frame, so
    // no drift builds up over the 40 seconds.
    Run(s.time - now);
    now = s.time;
    EXPECT_NEAR(grid->transform().localPosition().y, s.y, 1e-4f) << "at " << s.time << " s";
  }
  EXPECT_TRUE(Tween::IsActive(id));
}

TEST_F(TransformTween, DestroyedTargetDropsItsTweenSilently) {
  int calls = 0;
  TweenId id = Tween::Move(target(), Vec3(0), 1.0f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
  Run(0.25f);
  runtime->Destroy(object);
  Run(0.125f);  // destruction happens at the end of this frame
  // Taken after the destroying frame, because the tween may still update during it.
  const int callsBefore = calls;
  // Longer than what was left of the one second tween, so a survivor would have called both
  // callbacks by now.
  Run(2.0f);
  EXPECT_EQ(calls, callsBefore);
  EXPECT_FALSE(Tween::IsActive(id));
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TransformTween, FloatTweenEndsWithItsOwner) {
  float value = 0.0f;
  // The last argument ties this tween to the object's life. The second tween has no owner and runs
  // its full second.
  TweenId owned = Tween::Float([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f, object);
  TweenId free = Tween::Float([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
  Run(0.25f);
  runtime->Destroy(object);
  Run(0.25f);
  const float reached = value;
  // Brings the total to 1.5 s. The owned tween would have reached 1 by then, so an unchanged value
  // shows that its setter stopped being called.
  Run(1.0f);
  EXPECT_EQ(value, reached);
  EXPECT_FALSE(Tween::IsActive(owned));
  EXPECT_FALSE(Tween::IsActive(free)) << "completed on its own";
}

TEST_F(TransformTween, KillLeavesTheObjectWhereItIs) {
  TweenId id = Tween::Scale(target(), Vec3(2.0f), 1.0f);
  Run(0.5f);
  // The exact comparison below rules out both a jump to the end scale and a return to the start.
  const Vec3 reached = target().localScale();
  Tween::Kill(id);
  Run(1.0f);
  EXPECT_EQ(target().localScale(), reached);
}

struct PathRun {
  std::vector<Vec3> positions;
  Vec3 end;
};

class PathTween : public TransformTween {
 protected:
  // Flies the target from where it stands through the given points in one second, recording its
  // position at each update.
  PathRun Fly(std::vector<Vec3> points, PathMode mode) {
    PathRun run;
    Tween::LocalPath(target(), std::move(points), 1.0f, mode, 10)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { run.positions.push_back(target().localPosition()); });
    // 256 frames of an exact binary length finish the tween before this returns. That matters
    // because the callback holds a reference to the local run.
    Run(1.0f, 1.0f / 256.0f);
    run.end = target().localPosition();
    return run;
  }
  // Measures to the recorded positions, not to the line between them, so limits must allow for
  // about half a frame's step. An empty list gives 1e30.
  static float ClosestDistance(const std::vector<Vec3>& positions, Vec3 point) {
    float best = 1e30f;
    for (Vec3 p : positions) best = std::min(best, Distance(p, point));
    return best;
  }
};

TEST_F(PathTween, SideViewRunsInItsPlaneThroughTheBendToTheDestination) {
  target().SetLocalPosition(Vec3(0, 0, 5));
  // The points' z values, 0 and -3, must be ignored in favour of the starting z of 5. The straight
  // legs add up to about 283 units, or 1.1 per frame, so some position falls within 1 unit of the
  // bend.
  PathRun run = Fly({Vec3(100, 100, 0), Vec3(0, 200, -3)}, PathMode::SideView2D);
  EXPECT_EQ(run.end, Vec3(0, 200, 5));
  EXPECT_LT(ClosestDistance(run.positions, Vec3(100, 100, 5)), 1.0f);
  for (Vec3 p : run.positions) ASSERT_EQ(p.z, 5.0f);
}

TEST_F(PathTween, MovesAtAnEvenSpeedOverSegmentsOfUnequalLength) {
  target().SetLocalPosition(Vec3(0));
  // By curve parameter the short first segment would take as long as the long second one, a
  // speed ratio of about seven; ten samples per segment leave a ripple around the sharp bend.
  PathRun run = Fly({Vec3(20, 20, 0), Vec3(0, 200, 0)}, PathMode::SideView2D);
  float shortest = 1e30f, longest = 0.0f;
  // Starts at 1 because each step needs the position before it. The straight legs are about 28 and
  // 181 units long.
  for (std::size_t i = 1; i < run.positions.size(); ++i) {
    const float step = Distance(run.positions[i - 1], run.positions[i]);
    shortest = std::min(shortest, step);
    longest = std::max(longest, step);
  }
  EXPECT_LT(longest / shortest, 1.5f);
}

TEST_F(PathTween, Full3DEndsOnTheLastPointInSpace) {
  target().SetLocalPosition(Vec3(0));
  PathRun run = Fly({Vec3(1, 2, 3), Vec3(4, 0, -2)}, PathMode::Full3D);
  EXPECT_EQ(run.end, Vec3(4, 0, -2));
  EXPECT_LT(ClosestDistance(run.positions, Vec3(1, 2, 3)), 0.05f);
}

struct RotationCase {
  const char* name;
  Vec3 startEuler;
  Vec3 endEuler;
  RotateMode mode;
  float time;
  Vec3 right;  // where the object's own x axis points then
};

class RotationTween : public TransformTween, public ::testing::WithParamInterface<RotationCase> {};

// Checks where the x axis points instead of comparing angles, since 0 and 360 degrees are the same
// direction. A turn about x itself would not show up here.
TEST_P(RotationTween, TurnsTheWayItsModeSays) {
  const RotationCase& c = GetParam();
  GameObject* light = runtime->CreateObject("Light");
  light->transform().SetLocalRotation(Euler(c.startEuler.x, c.startEuler.y, c.startEuler.z));
  TweenId id = Tween::Rotate(light->transform(), c.endEuler, 4.0f, c.mode).SetEase(Ease::Linear);
  Run(c.time);
  ExpectNear(light->transform().right(), c.right);
  Run(4.0f - c.time);
  ExpectNear(light->transform().right(), Euler(c.endEuler.x, c.endEuler.y, c.endEuler.z) * Vec3(1, 0, 0));
  EXPECT_FALSE(Tween::IsActive(id));
}

const float kHalfRoot2 = 0.70710678f;

// With linear easing over 4 s, time / 4 is the share of the turn done. From 90 to 360 degrees,
// half way is 225, so x points to (-0.707, -0.707). Starting a hair below zero must still give a
// whole turn: read as 359.9999, the start would leave almost nothing to turn. The shortest way to
// 270 is -90, so half way is -45.
INSTANTIATE_TEST_SUITE_P(
    Tween, RotationTween,
    ::testing::Values(
        RotationCase{"FullTurnQuarter", Vec3(0), Vec3(0, 0, 360), RotateMode::FullTurn, 1.0f, Vec3(0, 1, 0)},
        RotationCase{"FullTurnHalf", Vec3(0), Vec3(0, 0, 360), RotateMode::FullTurn, 2.0f, Vec3(-1, 0, 0)},
        RotationCase{"FullTurnThreeQuarters", Vec3(0), Vec3(0, 0, 360), RotateMode::FullTurn, 3.0f, Vec3(0, -1, 0)},
        RotationCase{"FullTurnFromAnAngle", Vec3(0, 0, 90), Vec3(0, 0, 360), RotateMode::FullTurn, 2.0f,
                     Vec3(-kHalfRoot2, -kHalfRoot2, 0)},
        RotationCase{"FullTurnFromAHairBelowZero", Vec3(0, 0, -1e-4f), Vec3(0, 0, 360), RotateMode::FullTurn, 2.0f,
                     Vec3(-1, 0, 0)},
        RotationCase{"FullTurnAboutY", Vec3(0), Vec3(0, 360, 0), RotateMode::FullTurn, 1.0f, Vec3(0, 0, -1)},
        RotationCase{"ShortestOfAFullTurnStays", Vec3(0), Vec3(0, 0, 360), RotateMode::Shortest, 2.0f,
                     Vec3(1, 0, 0)},
        RotationCase{"ShortestQuarter", Vec3(0), Vec3(0, 0, 90), RotateMode::Shortest, 2.0f,
                     Vec3(kHalfRoot2, kHalfRoot2, 0)},
        RotationCase{"ShortestTakesTheShortWay", Vec3(0), Vec3(0, 0, 270), RotateMode::Shortest, 2.0f,
                     Vec3(kHalfRoot2, -kHalfRoot2, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ch::test
