/*
 * Builds small UI scenes in code, scripts pointer and gamepad input against them, and checks which
 * widget answers. UiFixture supplies the runtime, the widget builders and `clicks`, where a button
 * made by MakeButton appends its name. Input is scripted ahead: NextFrame closes one frame of the
 * script and Frame plays one, so a test has to run as many frames as it scripted before it reads
 * the result. Tables cover hit order, slider drags and gamepad focus; single tests cover release
 * rules, toggles, listener changes and two fingers.
 */
#include <functional>

#include "UiFixture.h"

namespace ch::test {
namespace {

// A scene built in code and one tap: which button the tap clicks ("" for none) and whether the
// pointer counted as over the UI when it went down.
struct TapCase {
  // Becomes part of the test's name, so it must be unique in the table and hold just letters,
  // digits and underscores.
  const char* name;
  // Receives an empty canvas of sorting order 0, made before anything the case adds.
  std::function<void(UiFixture&, Canvas&)> build;
  // Offset from the screen centre (540, 960): {10, -10} taps at (550, 950).
  Vec2 tapFromCenter;
  // Must not be null, since the test reads its first character to tell "" from a name.
  const char* clicked;
  // True in exactly those cases that click a button; a disabled button or a bare panel stops the
  // tap but leaves this false.
  bool overUi;
};

class TapTest : public UiFixture, public ::testing::WithParamInterface<TapCase> {};

// The scene runs one frame before the press. PointerOverUi is read while the pointer is still
// down, and the click is expected after the release frame. Comparing the whole list also fails if
// one tap clicks two buttons.
TEST_P(TapTest, ReachesTheTopmostTargetAndClicksOnlyAnInteractableButton) {
  GetParam().build(*this, *MakeCanvas("Canvas"));
  Frame();
  input.Press(At(GetParam().tapFromCenter));
  Frame();
  EXPECT_EQ(UiEvents::PointerOverUi(), GetParam().overUi);
  input.Release();
  Frame();
  std::vector<std::string> expected;
  if (*GetParam().clicked) expected.push_back(GetParam().clicked);
  EXPECT_EQ(clicks, expected);
}

// A button is 100 units square by default, so one at the centre reaches 50 units each way: {10,
// -10} hits it and {60, 0} misses by 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, TapTest,
    ::testing::Values(
        TapCase{"single_button", [](UiFixture& f, Canvas& c) { f.MakeButton("A", c, {0, 0}); }, {10, -10}, "A", true},
        TapCase{"beside_the_button", [](UiFixture& f, Canvas& c) { f.MakeButton("A", c, {0, 0}); }, {60, 0}, "", false},
        TapCase{"later_sibling_is_on_top",
                [](UiFixture& f, Canvas& c) {
                  // Both buttons fill the same square under the same parent, which leaves the
                  // order of creation to decide.
                  f.MakeButton("First", c, {0, 0});
                  f.MakeButton("Second", c, {0, 0});
                },
                {0, 0}, "Second", true},
        TapCase{"child_is_over_its_parent",
                [](UiFixture& f, Canvas& c) {
                  // The parent spans -200..200 and the child -50..50, so the centre lies in both.
                  Button* parent = f.MakeButton("Parent", c, {0, 0}, 400);
                  f.MakeButton("Child", *parent, {0, 0});
                },
                {0, 0}, "Child", true},
        TapCase{"parent_outside_its_child",
                [](UiFixture& f, Canvas& c) {
                  // The same pair tapped at 150: past the child's edge at 50, still inside the
                  // parent's at 200.
                  Button* parent = f.MakeButton("Parent", c, {0, 0}, 400);
                  f.MakeButton("Child", *parent, {0, 0});
                },
                {150, 150}, "Parent", true},
        TapCase{"label_inside_a_button_passes_the_tap_to_it",
                [](UiFixture& f, Canvas& c) {
                  // The label covers the tapped point but is no button itself, so the click has to
                  // go to the button it is a child of.
                  Button* button = f.MakeButton("Start", c, {0, 0}, 300);
                  f.MakeElement("Label", *button, {-100, -20}, {100, 20})->AddComponent<Text>()->text = "Start";
                },
                {0, 0}, "Start", true},
        TapCase{"not_interactable_on_top_takes_the_tap",
                [](UiFixture& f, Canvas& c) {
                  // The disabled button still blocks: the tap is lost and does not fall through to
                  // Below.
                  f.MakeButton("Below", c, {0, 0});
                  f.MakeButton("Disabled", c, {0, 0})->interactable = false;
                },
                {0, 0}, "", false},
        TapCase{"inactive_on_top_is_ignored",
                [](UiFixture& f, Canvas& c) {
                  // An inactive object, unlike a button that is merely not interactable, does not
                  // block what lies under it.
                  f.MakeButton("Below", c, {0, 0});
                  f.MakeButton("Hidden", c, {0, 0})->gameObject().SetActive(false);
                },
                {0, 0}, "Below", true},
        TapCase{"inside_an_inactive_parent_is_ignored",
                [](UiFixture& f, Canvas& c) {
                  f.MakeButton("Below", c, {0, 0});
                  // Just the popup is switched off. The button inside keeps its own active flag,
                  // so hit testing has to take its ancestors into account.
                  GameObject* popup = f.MakeElement("Popup", c, {-200, -200}, {200, 200});
                  f.MakeButton("InPopup", *popup->GetComponent<RectTransform>(), {0, 0});
                  popup->SetActive(false);
                },
                {0, 0}, "Below", true},
        TapCase{"popup_background_shields_the_button_behind",
                [](UiFixture& f, Canvas& c) {
                  // An Image without any button is enough to stop a tap; this one reaches 300
                  // units each way and hides the button fully.
                  f.MakeButton("Behind", c, {0, 0});
                  f.MakeElement("Background", c, {-300, -300}, {300, 300})->AddComponent<Image>();
                },
                {0, 0}, "", false},
        TapCase{"image_that_is_no_raycast_target_lets_the_tap_through",
                [](UiFixture& f, Canvas& c) {
                  // The same layout as the shielding panel, with raycastTarget as the one
                  // difference.
                  f.MakeButton("Behind", c, {0, 0});
                  f.MakeElement("Glow", c, {-300, -300}, {300, 300})
                      ->AddComponent<Image>()
                      ->raycastTarget = false;
                },
                {0, 0}, "Behind", true},
        TapCase{"disabled_image_lets_the_tap_through",
                [](UiFixture& f, Canvas& c) {
                  // Here the component is disabled while its object stays active.
                  f.MakeButton("Behind", c, {0, 0});
                  f.MakeElement("Glow", c, {-300, -300}, {300, 300})
                      ->AddComponent<Image>()
                      ->SetEnabled(false);
                },
                {0, 0}, "Behind", true},
        TapCase{"higher_sorting_order_wins_though_made_first",
                [](UiFixture& f, Canvas&) {
                  // Top is made before Low, so going by creation order would give OnLow; 5 against
                  // 0 must outweigh it.
                  Canvas* top = f.MakeCanvas("Top", 5);
                  f.MakeButton("OnTop", *top, {0, 0});
                  Canvas* low = f.MakeCanvas("Low", 0);
                  f.MakeButton("OnLow", *low, {0, 0});
                },
                {0, 0}, "OnTop", true},
        TapCase{"same_sorting_order_later_canvas_wins",
                [](UiFixture& f, Canvas& c) {
                  // Both canvases have sorting order 0, and the tie goes to the one made later.
                  f.MakeButton("OnFirst", c, {0, 0});
                  f.MakeButton("OnLater", *f.MakeCanvas("Later"), {0, 0});
                },
                {0, 0}, "OnLater", true},
        TapCase{"screen_space_lies_over_world_space",
                [](UiFixture& f, Canvas& c) {
                  GameObject* eye = f.runtime->CreateObject("Eye");
                  eye->transform().SetLocalPosition(Vec3(0, 0, -10));
                  eye->tag = "MainCamera";
                  eye->AddComponent<Camera>();
                  // Sorting order 100 against the screen canvas's 0 shows that the order does not
                  // lift a world canvas over a screen one.
                  Canvas* world = f.MakeCanvas("World", 100);
                  world->renderMode = Canvas::Mode::WorldSpace;
                  f.MakeButton("InWorld", *world, {0, 0}, 100);
                  f.MakeButton("OnScreen", c, {0, 0});
                },
                {0, 0}, "OnScreen", true},
        TapCase{"world_space_button_through_the_main_camera",
                [](UiFixture& f, Canvas&) {
                  // The tap at the screen centre has to be carried through this camera, 10 units
                  // in front of the canvas at z 0, to find the button.
                  GameObject* eye = f.runtime->CreateObject("Eye");
                  eye->transform().SetLocalPosition(Vec3(0, 0, -10));
                  eye->tag = "MainCamera";
                  eye->AddComponent<Camera>();
                  Canvas* world = f.MakeCanvas("World");
                  world->renderMode = Canvas::Mode::WorldSpace;
                  f.MakeButton("InWorld", *world, {0, 0}, 100);
                },
                {0, 0}, "InWorld", true},
        TapCase{"nearer_world_canvas_wins",
                [](UiFixture& f, Canvas&) {
                  GameObject* eye = f.runtime->CreateObject("Eye");
                  eye->transform().SetLocalPosition(Vec3(0, 0, -10));
                  eye->tag = "MainCamera";
                  eye->AddComponent<Camera>();
                  Canvas* near = f.MakeCanvas("Near");
                  near->renderMode = Canvas::Mode::WorldSpace;
                  // At z -2 this canvas is 8 units from the eye and Far is 10. Far is made later
                  // with the same sorting order, so distance has to decide before creation order.
                  near->transform().SetLocalPosition(Vec3(0, 0, -2));
                  f.MakeButton("OnNear", *near, {0, 0}, 100);
                  Canvas* far = f.MakeCanvas("Far");
                  far->renderMode = Canvas::Mode::WorldSpace;
                  f.MakeButton("OnFar", *far, {0, 0}, 100);
                },
                {0, 0}, "OnNear", true}),
    [](const auto& info) { return std::string(info.param.name); });

using UiPointerTest = UiFixture;

// Scripts three frames: press on A, move to B, release there. A click needs the press and the
// release on the same button.
TEST_F(UiPointerTest, PressAndReleaseOnDifferentButtonsClickNeither) {
  Canvas* canvas = MakeCanvas("Canvas");
  MakeButton("A", *canvas, {-200, 0});
  MakeButton("B", *canvas, {200, 0});
  input.Press(At({-200, 0}));
  input.NextFrame();
  input.MoveTo(At({200, 0}));
  input.NextFrame();
  input.Release();
  // One Frame for each scripted frame; with fewer, the release would not be played and the empty
  // list would prove nothing.
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_TRUE(clicks.empty());
}

// The press falls in the first frame and the release in the third, with a frame of plain holding
// between them.
TEST_F(UiPointerTest, HeldPressClicksOnceAtTheRelease) {
  Button* button = MakeButton("A", *MakeCanvas("Canvas"), {0, 0});
  input.Press(At({0, 0}));
  input.NextFrame();
  input.NextFrame();
  input.Release();
  Frame();
  Frame();
  // Two frames have been played and the button is still held, so nothing may be clicked yet.
  EXPECT_TRUE(clicks.empty());
  Frame();
  EXPECT_EQ(clicks, std::vector<std::string>{"A"});
  button->interactable = false;
  Tap(At({0, 0}));
  // Still the one click from before: the tap on the button, now not interactable, added none.
  EXPECT_EQ(clicks.size(), 1u);
}

// The toggle's object has no image of its own, yet a tap anywhere in its 100-unit square has to
// flip it.
TEST_F(UiPointerTest, ToggleFlipsOnEachTapAndShowsItsCheckmark) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* object = MakeElement("Sound", *canvas, {-50, -50}, {50, 50});
  auto* toggle = object->AddComponent<Toggle>();
  toggle->graphic = MakeElement("Check", *object->GetComponent<RectTransform>(), {-20, -20}, {20, 20})
                        ->AddComponent<Image>();
  // Sets a known starting state before the listener is added, so `heard` records just what the
  // taps cause.
  toggle->SetIsOnWithoutNotify(false);
  std::vector<bool> heard;
  toggle->AddListener([&](bool on) { heard.push_back(on); });
  Tap(At({0, 0}));
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(toggle->graphic->enabled());
  // {30, 30} lies outside the checkmark, which ends at 20, but inside the toggle, which ends at
  // 50.
  Tap(At({30, 30}));
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(toggle->graphic->enabled());
  toggle->SetIsOn(false);  // no change, no notice
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

struct DragCase {
  const char* name;
  float pressX, dragX;  // from the canvas centre; the slider spans -200..200
  bool interactable;
  // The value after the release, on a range of 10..20 that starts at 15.
  float value;
  // Counts changes of value, not pointer events: a press that yields the current value adds none.
  int notices;
};

class SliderDragTest : public UiFixture, public ::testing::WithParamInterface<DragCase> {};

// Plays press, move and release in three frames. The value follows x alone: 10 + 10 * (x + 200) /
// 400, kept within 10..20.
TEST_P(SliderDragTest, FollowsThePointerFromPressToReleaseWithinItsRange) {
  const DragCase& c = GetParam();
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* object = MakeElement("Volume", *canvas, {-200, -20}, {200, 20});
  auto* slider = object->AddComponent<Slider>();
  slider->minValue = 10;
  slider->maxValue = 20;
  slider->SetValueWithoutNotify(15);
  slider->interactable = c.interactable;
  int notices = 0;
  slider->AddListener([&](float) { ++notices; });
  input.Press(At({c.pressX, 0}));
  input.NextFrame();
  input.MoveTo(At({c.dragX, 300}));  // leaving the slider vertically keeps the drag
  input.NextFrame();
  input.Release();
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_FLOAT_EQ(slider->value(), c.value);
  EXPECT_EQ(notices, c.notices);
}

// Pressing at -100 gives 12.5 and dragging to 100 gives 17.5, hence two notices. Pressing at 0
// gives the starting 15 again, so the drags past the ends report just the clamped 20 or 10. In the
// last case 15 is also the value at the drag's end, so the zero notices are what show the press at
// 400 did not grab.
INSTANTIATE_TEST_SUITE_P(Cases, SliderDragTest,
                         ::testing::Values(DragCase{"press_sets_then_drag_moves", -100, 100, true, 17.5f, 2},
                                           DragCase{"dragged_past_the_right_end", 0, 900, true, 20, 1},
                                           DragCase{"dragged_past_the_left_end", 0, -900, true, 10, 1},
                                           DragCase{"not_interactable", -100, 100, false, 15, 0},
                                           DragCase{"press_beside_it_does_not_grab", 400, 0, true, 15, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses the slider's default range, 0..1: 7 is clamped to 1, and the following SetValue(1) changes
// nothing and is not reported.
TEST_F(UiPointerTest, SliderValueIsClampedAndMovesItsFill) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* object = MakeElement("Bar", *canvas, {-200, -20}, {200, 20});
  auto* slider = object->AddComponent<Slider>();
  GameObject* fill = runtime->CreateObject("Fill", &object->transform());
  // Anchored to the slider's corners with zero offsets, the fill has no size of its own and takes
  // it from the anchors.
  slider->fillRect = Place(*fill, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  std::vector<float> heard;
  slider->AddListener([&](float v) { heard.push_back(v); });
  slider->SetValue(0.25f);
  slider->SetValue(7);
  slider->SetValue(1);
  EXPECT_EQ(heard, (std::vector<float>{0.25f, 1.0f}));
  slider->SetValue(0.25f);
  // A quarter of the slider's 400 units.
  EXPECT_FLOAT_EQ(fill->GetComponent<RectTransform>()->canvasRect().width, 100);
}

// The first listener clears the list it is being called from and then goes on using its captures,
// so Click must keep the running listeners alive until the pass ends. "second" therefore still
// runs, and "next" waits for the following click.
TEST_F(UiPointerTest, ButtonListenersChangedDuringAClickApplyAfterIt) {
  Button* button = MakeButton("Vent", *MakeCanvas("Canvas"), {0, 0});
  std::vector<std::string> ran;
  button->AddListener([&] {
    ran.push_back("re-arm");
    button->RemoveAllListeners();
    button->AddListener([&] { ran.push_back("next"); });
  });
  button->AddListener([&] { ran.push_back("second"); });
  button->Click();
  EXPECT_EQ(ran, (std::vector<std::string>{"re-arm", "second"}));
  // MakeButton's own listener was removed with the others, leaving just the one added during the
  // click.
  EXPECT_EQ(button->listenerCount(), 1u);
  button->Click();
  EXPECT_EQ(ran.back(), "next");
}

// A game controller's A clicks the screen's focused button: a default button the pointer could
// reach. One under a popup's panel is not focused, and A then clicks nothing.
struct FocusCase {
  const char* name;
  bool popupOver;
  const char* clicked;
};

class GamepadFocusTest : public UiFixture, public ::testing::WithParamInterface<FocusCase> {};

// "Other" is not a default button and must stay unclicked in both cases.
TEST_P(GamepadFocusTest, AClicksTheFocusedButtonOnly) {
  Canvas* canvas = MakeCanvas("Canvas");
  MakeButton("Other", *canvas, {0, 300});
  MakeButton("Next", *canvas, {0, 0})->gamepadDefault = true;
  // Spans 400 units each way, so it covers both buttons.
  if (GetParam().popupOver) MakeElement("Popup", *canvas, {-400, -400}, {400, 400})->AddComponent<Image>();
  Frame();
  input.PressGamepad(GamepadButton::A);
  Frame();
  std::vector<std::string> expected;
  if (*GetParam().clicked) expected.push_back(GetParam().clicked);
  EXPECT_EQ(clicks, expected);
  // AnsweredGamepad has to report the press as used exactly when it clicked something.
  EXPECT_EQ(UiEvents::AnsweredGamepad(), !expected.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, GamepadFocusTest,
                         ::testing::Values(FocusCase{"Shown", false, "Next"}, FocusCase{"UnderAPopup", true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, ASecondFingerTapsAButtonWhileTheFirstIsHeldElsewhere) {
  MakeButton("Kill", *MakeCanvas("Canvas"), {0, 0});
  Frame();
  // Finger 1 goes down at (140, 160) on the screen, far from the button, and is not released in
  // this test.
  input.Press(At({-400, -800}), 1);
  Frame();
  input.Press(At({0, 0}), 2);
  // Press and release of finger 2 fall in the same frame, which must be enough for a click.
  input.Release(2);
  Frame();
  EXPECT_EQ(clicks, std::vector<std::string>{"Kill"});
}

TEST_F(UiFixture, EachFingerReleasesOnlyWhatItPressed) {
  MakeButton("A", *MakeCanvas("Canvas"), {-200, 0});
  Frame();
  input.Press(At({-200, 0}), 1);
  Frame();
  // Finger 2 taps empty space while finger 1 holds A; its release must neither click A nor cancel
  // the press on it.
  input.Press(At({300, 300}), 2);
  input.Release(2);
  Frame();
  EXPECT_TRUE(clicks.empty());
  input.Release(1);
  Frame();
  EXPECT_EQ(clicks, std::vector<std::string>{"A"});
}

}  // namespace
}  // namespace ch::test
