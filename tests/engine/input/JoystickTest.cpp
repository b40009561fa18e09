/*
 * Scripts pointers, keys and a stick, runs frames and checks the direction the joystick gives.
 * Input calls only queue up or change the scripted state; a test must run Frame before the
 * joystick reflects them. The first fixture sets up a bare joystick whose area is a fraction of
 * the screen, and the second puts one on a scaled canvas with pictures and a competing button.
 * Together they pin down who steers: a pointer pressed in the area comes first, then the keyboard,
 * then the stick.
 */
#include "InputFixture.h"

namespace ch::test {
namespace {

// Knob radius in pixels, as the bare joystick has no canvas to scale it.
constexpr float kRadius = 100.0f;
// A fraction of the knob radius: drags shorter than 10 of the 100 pixels give no direction.
constexpr float kDeadZone = 0.1f;

class JoystickTest : public InputFixture {
 protected:
  void SetUp() override {
    InputFixture::SetUp();
    joystick = runtime->CreateObject("Joystick")->AddComponent<Joystick>();
    joystick->knobRadius = kRadius;
    joystick->deadZone = kDeadZone;
    joystick->areaMax = {1.0f, 0.5f};  // the lower half of the screen: y below 640
  }
  // Compares with a tolerance, since directions come out of float divisions and square roots.
  void Expect(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  }
  Joystick* joystick = nullptr;
};

// The press fixes the centre, and the direction is expected after the drag. When steering is false
// the press must not be taken at all.
struct DragCase {
  const char* label;
  Vec2 press;
  Vec2 dragTo;
  bool steering;
  Vec2 direction;
};

class JoystickDragTest : public JoystickTest, public ::testing::WithParamInterface<DragCase> {};

// Beyond the dead zone the length rises linearly to 1 at the knob radius.
float Scaled(float reach) { return (reach - kDeadZone) / (1.0f - kDeadZone); }

TEST_P(JoystickDragTest, DirectionFollowsTheDragFromWhereItWasPressed) {
  const DragCase& c = GetParam();
  input.Press(c.press);
  Frame();
  // Checked before the pointer moves: the press alone starts the steering and sets the centre.
  EXPECT_EQ(joystick->steering(), c.steering);
  if (c.steering) {
    EXPECT_EQ(joystick->center(), c.press);
  }
  input.MoveTo(c.dragTo);
  Frame();
  Expect(joystick->Direction(), c.direction);
  EXPECT_LE(glm::length(joystick->Direction()), 1.0f + 1e-5f);
}

// HalfwayRight drags 50 of 100 pixels, so (0.5 - 0.1) / 0.9 gives about 0.444. InsideTheDeadZone
// drags 8 pixels, a reach of 0.08, which is below 0.1. The diagonal drag is about 141 pixels long
// and is cut to length 1. In PressedOutsideThenDraggedIn the press at y 700 is above the area's
// edge at 640, and dragging in later does not make it steer.
INSTANTIATE_TEST_SUITE_P(
    Cases, JoystickDragTest,
    ::testing::Values(DragCase{"FullUp", {360, 300}, {360, 400}, true, {0, 1}},
                      DragCase{"FarBeyondTheKnobClampsToOne", {360, 300}, {360, 900}, true, {0, 1}},
                      DragCase{"DiagonalBeyondTheKnob", {200, 200}, {300, 100}, true, {0.70710678f, -0.70710678f}},
                      DragCase{"HalfwayRight", {360, 300}, {410, 300}, true, {Scaled(0.5f), 0}},
                      DragCase{"InsideTheDeadZone", {360, 300}, {368, 300}, true, {0, 0}},
                      DragCase{"PressedOutsideTheArea", {360, 1000}, {360, 1100}, false, {0, 0}},
                      DragCase{"PressedOutsideThenDraggedIn", {360, 700}, {360, 300}, false, {0, 0}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(JoystickTest, ASecondFingerNeitherMovesNorStopsTheSteeringOne) {
  input.Press({100, 100}, 1);
  input.MoveTo({100, 200}, 1);
  Frame();
  // This press is also inside the area and its drag points down, so a joystick that followed it
  // would give {0, -1} or a new centre.
  input.Press({600, 300}, 2);
  input.MoveTo({600, 100}, 2);
  Frame();
  input.Release(2);
  Frame();
  EXPECT_TRUE(joystick->steering());
  EXPECT_EQ(joystick->center(), Vec2(100, 100));
  Expect(joystick->Direction(), {0, 1});
}

TEST_F(JoystickTest, ReleaseGivesZeroAndTheNextPressStartsAfresh) {
  input.Press({100, 100});
  input.MoveTo({100, 200});
  Frame();
  Expect(joystick->Direction(), {0, 1});
  input.Release();
  Frame();
  EXPECT_FALSE(joystick->steering());
  Expect(joystick->Direction(), {0, 0});
  // The new offset is (-100, 0) from the second press. Measured from the old centre it would point
  // up and to the right.
  input.Press({500, 300});
  input.MoveTo({400, 300});
  Frame();
  EXPECT_EQ(joystick->center(), Vec2(500, 300));
  Expect(joystick->Direction(), {-1, 0});
}

TEST_F(JoystickTest, LiftAndPressWithinOneFrameMovesTheJoystick) {
  input.Press({100, 100});
  Frame();
  // The pointer is down at the end of both frames, so looking only at whether it is held would
  // miss the lift and keep the centre at (100, 100).
  input.Release();
  input.Press({300, 300});
  input.MoveTo({300, 200});
  Frame();
  EXPECT_EQ(joystick->center(), Vec2(300, 300));
  Expect(joystick->Direction(), {0, -1});
}

TEST_F(JoystickTest, KnobStaysWithinItsRadius) {
  input.Press({300, 300});
  input.MoveTo({300, 50});
  Frame();
  // The drag is 250 pixels down, but the knob stops 100 from the centre, at y 200.
  EXPECT_EQ(joystick->knobPosition(), Vec2(300, 300 - kRadius));
}

struct KeyboardCase {
  const char* label;
  Vec2 keys;
  Vec2 direction;
};

class JoystickKeyboardTest : public JoystickTest, public ::testing::WithParamInterface<KeyboardCase> {};

TEST_P(JoystickKeyboardTest, KeyboardSteersWhenThePointerDoesNot) {
  input.SetKeyboardDirection(GetParam().keys);
  Frame();
  Expect(joystick->Direction(), GetParam().direction);
}

// Two keys together give (1, 1), about 1.414 long, which is scaled back to length 1 so that
// diagonals are not faster.
INSTANTIATE_TEST_SUITE_P(Cases, JoystickKeyboardTest,
                         ::testing::Values(KeyboardCase{"None", {0, 0}, {0, 0}},
                                           KeyboardCase{"Left", {-1, 0}, {-1, 0}},
                                           KeyboardCase{"DiagonalIsNotLonger", {1, 1}, {0.70710678f, 0.70710678f}}),
                         [](const auto& info) { return std::string(info.param.label); });

// A game controller's left stick steers when neither the pointer nor the keyboard does.
TEST_F(JoystickTest, TheGamepadStickSteersWhenTheKeyboardDoesNot) {
  input.SetStick({0, -0.5f});
  Frame();
  // The stick's value passes through as it is. The drag's dead zone formula would have turned 0.5
  // into about 0.444.
  Expect(joystick->Direction(), {0, -0.5f});
  input.SetKeyboardDirection({1, 0});
  Frame();
  Expect(joystick->Direction(), {1, 0});
  input.SetKeyboardDirection({0, 0});
  input.SetStick({0, 0});
  Frame();
  Expect(joystick->Direction(), {0, 0});
}

TEST_F(JoystickTest, PointerOverridesTheKeyboardWhileItSteers) {
  input.SetKeyboardDirection({1, 0});
  input.Press({300, 300});
  input.MoveTo({300, 400});
  Frame();
  Expect(joystick->Direction(), {0, 1});
  // The key is still held, so the direction falls back to it in the frame of the release.
  input.Release();
  Frame();
  Expect(joystick->Direction(), {1, 0});
}

// Reads the joystick in the physics step, which runs before any Update of the frame.
class StepReader : public Component {
 public:
  // Must be set before the first physics step, which reads through it unchecked.
  Joystick* joystick = nullptr;
  Vec2 seen{0.0f};
  void FixedUpdate() override { seen = joystick->Direction(); }
};

TEST_F(JoystickTest, PhysicsStepsSeeTheDirectionOfTheirOwnFrame) {
  auto* reader = runtime->CreateObject("Reader")->AddComponent<StepReader>();
  reader->joystick = joystick;
  input.Press({300, 300});
  input.MoveTo({400, 300});
  // One frame of 0.02 s holds one physics step. The pointer must be handled before that step, or
  // it would still read zero.
  Frame(0.02f);
  Expect(reader->seen, {1, 0});
}

TEST_F(JoystickTest, HiddenJoystickLetsGoAndIgnoresInput) {
  input.Press({300, 300});
  input.MoveTo({300, 400});
  Frame();
  joystick->gameObject().SetActive(false);
  // No frame runs in between: hiding the object must clear the direction at once. The keyboard is
  // then ignored too, until the object is shown again.
  Expect(joystick->Direction(), {0, 0});
  input.MoveTo({300, 200});
  input.SetKeyboardDirection({1, 0});
  Frame();
  Expect(joystick->Direction(), {0, 0});
  joystick->gameObject().SetActive(true);
  Frame();
  EXPECT_FALSE(joystick->steering());  // the pointer went down before it came back
  Expect(joystick->Direction(), {1, 0});
}

// On a canvas scaled 2x (a 1440 x 2560 screen for a 720 x 1280 layout): the area is the lower
// half of the canvas, with a button in its lower left corner.
class CanvasJoystickTest : public InputFixture {
 protected:
  void SetUp() override {
    InputFixture::SetUp();
    // Replaces the 720 x 1280 size set by the base SetUp, so that the canvas scale becomes 1440 /
    // 720 = 2.
    Screen::Set(1440, 2560);
    GameObject* canvas = runtime->CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>()->referenceResolution = {720, 1280};
    GameObject* area = runtime->CreateObject("Joystick", &canvas->transform());
    Stretch(area->AddComponent<RectTransform>(), {1, 0.5f});
    GameObject* picture = runtime->CreateObject("Background", &area->transform());
    background = picture->AddComponent<RectTransform>();
    picture->AddComponent<Image>();
    GameObject* knob = runtime->CreateObject("Handle", &picture->transform());
    handle = knob->AddComponent<RectTransform>();
    knob->AddComponent<Image>();
    joystick = area->AddComponent<Joystick>();
    joystick->knobRadius = 100;
    joystick->deadZone = 0;
    joystick->background = background;
    joystick->handle = handle;
    // The pictures were assigned after AddComponent, so OnEnable is called by hand once they are
    // known.
    joystick->OnEnable();  // hides the pictures, as when read from a scene
    GameObject* button = runtime->CreateObject("Button", &canvas->transform());
    // Covers 360 x 256 pixels, a quarter of 1440 by a tenth of 2560, all of it inside the
    // joystick's area.
    Stretch(button->AddComponent<RectTransform>(), {0.25f, 0.1f});
    button->AddComponent<Image>();
    button->AddComponent<Button>();
  }
  // With zero offsets the rectangle is exactly the given fraction of its parent, starting at the
  // lower left corner.
  static void Stretch(RectTransform* rect, Vec2 anchorMax) {
    rect->anchorMin = {0, 0};
    rect->anchorMax = anchorMax;
    rect->offsetMin = rect->offsetMax = {0, 0};
  }
  Joystick* joystick = nullptr;
  RectTransform* background = nullptr;
  RectTransform* handle = nullptr;
};

TEST_F(CanvasJoystickTest, AreaIsItsRectangleOnTheScreen) {
  EXPECT_EQ(joystick->ScreenArea(), (Rect{0, 0, 1440, 1280}));
}

struct CanvasPressCase {
  const char* label;
  Vec2 press;
  bool steering;
};

class CanvasJoystickPressTest : public CanvasJoystickTest, public ::testing::WithParamInterface<CanvasPressCase> {};

// The pictures must follow the steering state: a press refused by the joystick leaves the
// background hidden.
TEST_P(CanvasJoystickPressTest, AppearsOnlyForPressesItOwns) {
  input.Press(GetParam().press);
  Frame();
  EXPECT_EQ(joystick->steering(), GetParam().steering);
  EXPECT_EQ(background->gameObject().activeSelf(), GetParam().steering);
}

// The area ends at y 1280, half of 2560, so 900 is inside and 1500 is not. The press at (100, 100)
// is inside the area too, but the button there takes it.
INSTANTIATE_TEST_SUITE_P(Cases, CanvasJoystickPressTest,
                         ::testing::Values(CanvasPressCase{"InsideTheArea", {800, 900}, true},
                                           CanvasPressCase{"AboveTheArea", {800, 1500}, false},
                                           CanvasPressCase{"OnTheButton", {100, 100}, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(CanvasJoystickTest, KnobRadiusScalesWithTheCanvas) {
  input.Press({800, 900});
  input.MoveTo({900, 900});  // 100 pixels: half of 100 canvas units at 2 pixels each
  Frame();
  // The dead zone is 0 here, so 100 / 200 stays 0.5 without rescaling.
  EXPECT_NEAR(joystick->Direction().x, 0.5f, 1e-4f);
}

TEST_F(CanvasJoystickTest, PicturesShowWhereItAppearsAndWhereTheKnobIs) {
  input.Press({800, 900});
  input.MoveTo({800, 1400});
  Frame();
  EXPECT_EQ(UiLayout::ScreenCenter(*background), Vec2(800, 900));
  EXPECT_EQ(UiLayout::ScreenCenter(*handle), Vec2(800, 1100));  // at the radius, 200 pixels up
  input.Release();
  Frame();
  EXPECT_FALSE(background->gameObject().activeSelf());
}

}  // namespace
}  // namespace ch::test
