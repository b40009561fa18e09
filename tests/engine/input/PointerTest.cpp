/*
 * Scripts pointer input and checks what the static Input facade reports after each frame. Presses
 * and releases show up as edges that last one frame, while the position stays until it changes.
 * The facade follows one primary pointer, and the Pointers list also holds the other fingers. The
 * script is written first and played back by running frames, with NextFrame marking where one
 * frame's input ends.
 */
#include <string>
#include <vector>

#include "InputFixture.h"

namespace ch::test {
namespace {

struct PointerFrame {
  bool down, held, up;
  Vec2 position;
};

// Reads the facade during the physics steps and the update, which must agree within a frame.
class PointerWatcher : public Component {
 public:
  // Adding the bool counts the steps in which the press was seen, so a press reported twice would
  // show.
  int fixedStepsSeeingDown = 0;
  int updatesSeeingDown = 0;
  void FixedUpdate() override { fixedStepsSeeingDown += Input::PointerDown(); }
  void Update() override { updatesSeeingDown += Input::PointerDown(); }
};

using PointerTest = InputFixture;

// The five NextFrame calls split the script into six frames, matching the six expected rows. In
// the last one press and release share a frame: both edges are reported, yet the pointer is not
// held.
TEST_F(PointerTest, EachFrameLatchesItsEdgesAndPosition) {
  input.Press({100, 200});
  input.NextFrame();
  input.NextFrame();
  input.MoveTo({150, 250});
  input.NextFrame();
  input.Release();
  input.NextFrame();
  input.NextFrame();
  input.Press({10, 20});
  input.Release();
  const std::vector<PointerFrame> expected{
      {true, true, false, {100, 200}},   // pressed
      {false, true, false, {100, 200}},  // held still
      {false, true, false, {150, 250}},  // dragged
      {false, false, true, {150, 250}},  // released
      {false, false, false, {150, 250}},
      {true, false, true, {10, 20}},  // a tap inside one frame
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    Frame();
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    EXPECT_EQ(Input::PointerDown(), expected[i].down);
    EXPECT_EQ(Input::PointerHeld(), expected[i].held);
    EXPECT_EQ(Input::PointerUp(), expected[i].up);
    EXPECT_EQ(Input::PointerPosition(), expected[i].position);
  }
}

TEST_F(PointerTest, DownIsSeenForExactlyOneFrameByEveryHook) {
  auto* watcher = runtime->CreateObject("Watcher")->AddComponent<PointerWatcher>();
  Frame();
  input.Press({300, 300});
  // 0.04 s frames hold two physics steps each; both steps of the press frame see it.
  for (int i = 0; i < 10; ++i) Frame(0.04f);
  EXPECT_EQ(watcher->updatesSeeingDown, 1);
  EXPECT_EQ(watcher->fixedStepsSeeingDown, 2);
}

// Without a release there is no new down edge; the position still jumps to the second press.
TEST_F(PointerTest, SecondPressWhileDownOnlyMovesThePointer) {
  input.Press({100, 100});
  Frame();
  input.Press({400, 400});
  Frame();
  EXPECT_FALSE(Input::PointerDown());
  EXPECT_EQ(Input::PointerPosition(), Vec2(400, 400));
}

TEST_F(PointerTest, ASecondFingerIsAPointerOfItsOwnAndLeavesThePrimaryAlone) {
  input.Press({100, 100}, 1);
  Frame();
  input.Press({400, 400}, 2);
  Frame();
  EXPECT_FALSE(Input::PointerDown());
  EXPECT_EQ(Input::PointerPosition(), Vec2(100, 100));
  ASSERT_EQ(Input::Pointers().size(), 2u);
  EXPECT_TRUE(Input::Pointers()[1].down);
  EXPECT_EQ(Input::Pointers()[1].position, Vec2(400, 400));
  input.Release(2);
  Frame();
  // A lifted finger stays in the list for one frame so that its up edge can be read, and is gone
  // in the next.
  EXPECT_TRUE(Input::Pointers()[1].up);
  EXPECT_TRUE(Input::PointerHeld());
  Frame();
  EXPECT_EQ(Input::Pointers().size(), 1u);
}

TEST_F(PointerTest, AfterThePrimaryLiftsTheNextPressIsPrimary) {
  input.Press({100, 100}, 1);
  input.Press({400, 400}, 2);
  Frame();
  input.Release(1);
  Frame();
  EXPECT_TRUE(Input::PointerUp());
  input.MoveTo({410, 410}, 2);
  Frame();
  EXPECT_EQ(Input::PointerPosition(), Vec2(100, 100));  // the held second finger does not take over
  input.Press({200, 200}, 3);
  Frame();
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_EQ(Input::PointerPosition(), Vec2(200, 200));
}

// The pointer is still down when the input stops, so these values must come from the missing
// system and not from the last state.
TEST_F(PointerTest, NothingIsReportedWithoutAnInputSystem) {
  input.Press({100, 100});
  Frame();
  StopInput();
  EXPECT_FALSE(Input::PointerDown());
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), Vec2(0.0f));
}

}  // namespace
}  // namespace ch::test
