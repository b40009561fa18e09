/*
 * Checks how UI elements get their place from anchors, offsets, pivots, the canvas scale and their
 * ancestors. Rectangles asked for directly are worked out from the current values, while an
 * element's Transform is written when a frame runs the layout, so many tests change something, run
 * a frame and then look. Moves made on the Transform go the other way and are folded into the
 * offsets. Most expected positions are measured from the parent's pivot, which for a 1080 x 1920
 * canvas is its centre at (540, 960).
 */
#include <functional>

#include "UiFixture.h"
#include "app/HeapCounter.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
  EXPECT_NEAR(actual.width, expected.width, 0.01f);
  EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

void ExpectVec(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

struct ScalerCase {
  int width, height;
  float match;
  float scale;
};

void PrintTo(const ScalerCase& c, std::ostream* os) { *os << c.width << "x" << c.height << "Match" << c.match; }

class ScalerTest : public ::testing::TestWithParam<ScalerCase> {};

// Reference 1080 x 1920.
TEST_P(ScalerTest, BlendsWidthAndHeightRatiosInLogSpace) {
  // Only the match value is set here. The scale is (width / 1080)^(1 - match) * (height /
  // 1920)^match, which is a blend of the logarithms of the two ratios.
  CanvasScaler scaler;
  scaler.matchWidthOrHeight = GetParam().match;
  EXPECT_NEAR(scaler.ScaleFactor(GetParam().width, GetParam().height), GetParam().scale, 1e-4f);
}

// For 2340 x 1080 at 0.5 the ratios are 2.1667 and 0.5625; their product is 1.21875 and its square
// root 1.10397. A plain average would give about 1.365. A screen of zero width falls back to a
// scale of 1.
INSTANTIATE_TEST_SUITE_P(Screens, ScalerTest,
                         ::testing::Values(ScalerCase{1080, 1920, 0.0f, 1.0f}, ScalerCase{540, 960, 0.0f, 0.5f},
                                           ScalerCase{1080, 2340, 0.0f, 1.0f}, ScalerCase{1080, 2340, 1.0f, 1.21875f},
                                           // twice as wide and half as tall balance out at 0.5
                                           ScalerCase{2160, 960, 0.5f, 1.0f},
                                           ScalerCase{2340, 1080, 0.5f, 1.103970f},
                                           ScalerCase{0, 1920, 0.0f, 1.0f}),
                         CaseName());

// One element on a scaled screen-space canvas: its rectangle in canvas units and in pixels.
struct PlacementCase {
  const char* name;
  int width, height;
  float match;
  // Anchors are fractions of the parent's rectangle. offsetMin runs from the lower left anchor to
  // the element's lower left corner, offsetMax from the upper right anchor to its upper right
  // corner.
  Vec2 anchorMin, anchorMax, pivot, offsetMin, offsetMax;
  Rect canvasRect, screenRect;
};

class PlacementTest : public UiFixture, public ::testing::WithParamInterface<PlacementCase> {};

// No frame runs here, so both rectangles have to come straight from the fields just set. The pivot
// is set last and must not move either of them.
TEST_P(PlacementTest, AnchorsAndOffsetsGiveTheRectangleAtEveryScreenSize) {
  const PlacementCase& c = GetParam();
  Screen::Set(c.width, c.height);
  Canvas* canvas = MakeCanvas("Canvas");
  canvas->gameObject().AddComponent<CanvasScaler>()->matchWidthOrHeight = c.match;
  GameObject* object = runtime->CreateObject("Element", &canvas->transform());
  RectTransform* rect = Place(*object, c.anchorMin, c.anchorMax, c.offsetMin, c.offsetMax);
  rect->pivot = c.pivot;
  ExpectRect(rect->canvasRect(), c.canvasRect);
  ExpectRect(UiLayout::ScreenRect(*rect), c.screenRect);
}

constexpr Vec2 kZero{0, 0}, kOne{1, 1}, kHalf{0.5f, 0.5f};

// Stretched with offsets (10, 20) and (-30, -40), the width is 1080 - 10 - 30 = 1040 and the
// height 1920 - 20 - 40 = 1860; a half size screen halves only the pixels. On 1080 x 2340 matched
// by height the scale is 1.21875, so the canvas is 1080 / 1.21875 = 886.15 units wide. The corner
// element then starts at 886.15 - 220 = 666.15 units, or 811.875 pixels.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementTest,
    ::testing::Values(
        PlacementCase{"stretch_reference", 1080, 1920, 0, kZero, kOne, kHalf, {10, 20}, {-30, -40},
                      {10, 20, 1040, 1860}, {10, 20, 1040, 1860}},
        PlacementCase{"stretch_half_size_screen", 540, 960, 0, kZero, kOne, kHalf, {10, 20}, {-30, -40},
                      {10, 20, 1040, 1860}, {5, 10, 520, 930}},
        PlacementCase{"top_right_corner_tall_by_width", 1080, 2340, 0, kOne, kOne, kOne, {-220, -130}, {-20, -30},
                      {860, 2210, 200, 100}, {860, 2210, 200, 100}},
        PlacementCase{"top_right_corner_tall_by_height", 1080, 2340, 1, kOne, kOne, kOne, {-220, -130}, {-20, -30},
                      {666.1538f, 1790, 200, 100}, {811.875f, 2181.5625f, 243.75f, 121.875f}},
        PlacementCase{"centre_landscape_blend", 2340, 1080, 0.5f, kHalf, kHalf, kHalf, {-150, -75}, {150, 75},
                      {909.8034f, 414.1485f, 300, 150}, {1004.4046f, 457.2023f, 331.1909f, 165.5955f}},
        PlacementCase{"bottom_strip", 1080, 1920, 0, kZero, {1, 0}, {0.5f, 0}, {0, 0}, {0, 200}, {0, 0, 1080, 200},
                      {0, 0, 1080, 200}},
        PlacementCase{"bottom_strip_small_screen", 720, 1280, 0, kZero, {1, 0}, {0.5f, 0}, {0, 0}, {0, 200},
                      {0, 0, 1080, 200}, {0, 0, 720, 133.3333f}}),
    [](const auto& info) { return std::string(info.param.name); });

// What an operation leaves in the element's layout and in its Transform. The element starts
// centred on an unscaled 1080 x 1920 canvas, 100 units square.
struct RelationCase {
  const char* name;
  std::function<void(RectTransform&)> change;
  // The offsets and local position are those after the second frame; the anchored position must
  // hold both before and after it.
  Vec2 anchored, offsetMin, offsetMax, localPosition;
  Vec2 size;
};

class RelationTest : public UiFixture, public ::testing::WithParamInterface<RelationCase> {};

TEST_P(RelationTest, AnchoredPositionOffsetsAndLocalPositionAgree) {
  const RelationCase& c = GetParam();
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* rect = MakeElement("Element", *canvas, {-50, -50}, {50, 50})->GetComponent<RectTransform>();
  // A first layout gives the Transform its position, so that the change starts from a settled
  // element.
  Frame();
  c.change(*rect);
  // Read before the next frame, so the anchored position must already reflect a move made on the
  // Transform a moment ago.
  ExpectVec(rect->anchoredPosition(), c.anchored);
  ExpectVec(Vec2(rect->rect().width, rect->rect().height), c.size);
  Frame();  // folds moves of the Transform into the offsets
  ExpectVec(rect->offsetMin, c.offsetMin);
  ExpectVec(rect->offsetMax, c.offsetMax);
  ExpectVec(Vec2(rect->transform().localPosition()), c.localPosition);
  ExpectVec(rect->anchoredPosition(), c.anchored);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RelationTest,
    ::testing::Values(
        RelationCase{"untouched", [](RectTransform&) {}, {0, 0}, {-50, -50}, {50, 50}, {0, 0}, {100, 100}},
        RelationCase{"set_anchored_position", [](RectTransform& r) { r.SetAnchoredPosition({30, 40}); }, {30, 40},
                     {-20, -10}, {80, 90}, {30, 40}, {100, 100}},
        RelationCase{"set_size_keeps_anchored_position",
                     [](RectTransform& r) {
                       r.SetAnchoredPosition({30, 40});
                       // Resizing goes around the pivot: with the pivot in the middle at (30, 40),
                       // half of 200 x 100 to each side gives offsets from (-70, -10) to (130,
                       // 90).
                       r.SetSizeDelta({200, 100});
                     },
                     {30, 40}, {-70, -10}, {130, 90}, {30, 40}, {200, 100}},
        RelationCase{"lower_left_anchor_and_pivot",
                     [](RectTransform& r) {
                       // The offsets keep their values when the anchors and pivot change, so the
                       // size stays 100 x 100. The pivot is then 10 units in from the canvas
                       // corner, and measured from the centre that is 10 - 540 = -530 and 10 - 960
                       // = -950.
                       r.anchorMin = r.anchorMax = r.pivot = {0, 0};
                       r.SetAnchoredPosition({10, 10});
                     },
                     {10, 10}, {10, 10}, {110, 110}, {-530, -950}, {100, 100}},
        RelationCase{"tween_of_local_position",
                     [](RectTransform& r) {
                       // Writes the Transform directly, as a tween would; the layout must take the
                       // move over instead of putting the element back.
                       r.transform().SetLocalPosition(r.transform().localPosition() + Vec3(5, 7, 0));
                     },
                     {5, 7}, {-45, -43}, {55, 57}, {5, 7}, {100, 100}},
        RelationCase{"tween_then_anchored_position",
                     [](RectTransform& r) {
                       const Vec3 p = r.transform().localPosition();
                       r.transform().SetLocalPosition(Vec3(300, p.y, p.z));
                       // Both writes happen within one frame. The x read here must already be the
                       // 300 set on the Transform, or setting y would throw the horizontal move
                       // away.
                       r.SetAnchoredPosition({r.anchoredPosition().x, 20});
                     },
                     {300, 20}, {250, -30}, {350, 70}, {300, 20}, {100, 100}},
        RelationCase{"stretch_and_raise_bottom_edge",
                     [](RectTransform& r) {
                       r.anchorMin = {0, 0};
                       r.anchorMax = {1, 1};
                       r.offsetMin = {0, 50};
                       // Raising the bottom edge by 50 leaves a height of 1870 and lifts the
                       // centre by half of that, 25.
                       r.offsetMax = {0, 0};
                     },
                     {0, 25}, {0, 50}, {0, 0}, {0, 25}, {1080, 1870}}),
    [](const auto& info) { return std::string(info.param.name); });

// A panel inset from the canvas edges and a marker pinned to the panel's upper right corner, laid
// out once; then one thing the layout reads changes.
struct LayoutChange {
  const char* name;
  std::function<void(Canvas& canvas, RectTransform& panel, RectTransform& marker)> apply;
  Vec2 markerAt;  // the marker's local x, y after the next frame
};

void PrintTo(const LayoutChange& change, std::ostream* os) { *os << change.name; }

class LayoutChangeTest : public UiFixture, public ::testing::WithParamInterface<LayoutChange> {};

// Each frame's layout starts from what it reads now: a change of any of it moves the element in
// the frame that follows, as a first layout would have placed it.
TEST_P(LayoutChangeTest, MovesTheElementAtTheNextFrame) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* panel = runtime->CreateObject("Panel", &canvas->transform());
  RectTransform* panelRect = Place(*panel, {0, 0}, {1, 1}, {100, 200}, {-100, -200});
  GameObject* marker = runtime->CreateObject("Marker", &panel->transform());
  RectTransform* markerRect = Place(*marker, {1, 1}, {1, 1}, {-20, -20}, {20, 20});
  Frame();
  // The panel spans 100 to 980 and 200 to 1720, so its upper right corner lies (440, 760) from its
  // centre. The marker is centred on that corner.
  ExpectVec(Vec2(marker->transform().localPosition()), {440, 760});
  GetParam().apply(*canvas, *panelRect, *markerRect);
  Frame();
  ExpectVec(Vec2(marker->transform().localPosition()), GetParam().markerAt);
}

// Each value follows from the panel's new half size or the marker's own fields. With the right
// anchor at 0.5 the panel ends at 540 - 100 = 440, is 340 wide, and the corner is 170 from its
// centre. A pivot at the marker's lower left corner is 20 less on both axes: (420, 740). Stretched
// from corner to corner, the marker is centred on the panel, hence (0, 0).
INSTANTIATE_TEST_SUITE_P(
    Changes, LayoutChangeTest,
    ::testing::Values(
        LayoutChange{"screen_resized", [](Canvas&, RectTransform&, RectTransform&) { Screen::Set(1080, 2340); },
                     {440, 970}},
        LayoutChange{"parent_anchor_moved", [](Canvas&, RectTransform& p, RectTransform&) { p.anchorMax = {0.5f, 1}; },
                     {170, 760}},
        LayoutChange{"parent_offset_moved", [](Canvas&, RectTransform& p, RectTransform&) { p.offsetMax = {-100, -400}; },
                     {440, 660}},
        LayoutChange{"own_pivot_moved", [](Canvas&, RectTransform&, RectTransform& m) { m.pivot = {0, 0}; }, {420, 740}},
        LayoutChange{"own_anchor_moved", [](Canvas&, RectTransform&, RectTransform& m) { m.anchorMin = {0, 0}; },
                     {0, 0}},
        LayoutChange{"own_offset_moved", [](Canvas&, RectTransform&, RectTransform& m) { m.offsetMin = {-60, -20}; },
                     {420, 760}},
        LayoutChange{"tweened", [](Canvas&, RectTransform&, RectTransform& m) {
             m.transform().SetLocalPosition(m.transform().localPosition() + Vec3(5, 0, 0)); },
                     {445, 760}},
        LayoutChange{"moved_to_the_canvas",
                     [](Canvas& c, RectTransform&, RectTransform& m) { m.transform().SetParent(&c.transform(), false); },
                     {540, 960}}),
    [](const auto& info) { return std::string(info.param.name); });

// A panel inset from the canvas edges, a group without a RectTransform inside it, and a marker in
// the group pinned to the panel's upper right corner, laid out for a while; then the tree or an
// element deep in it changes. `apply` returns the element to look at after the next frame.
struct TreeChange {
  const char* name;
  std::function<RectTransform*(UiFixture& ui, Canvas& canvas, GameObject& group, RectTransform& marker)> apply;
  Vec2 localPosition;  // the element's local x, y after the next frame
};

void PrintTo(const TreeChange& change, std::ostream* os) { *os << change.name; }

class TreeChangeTest : public UiFixture, public ::testing::WithParamInterface<TreeChange> {};

TEST_P(TreeChangeTest, TheNextFrameLaysOutTheTreeAsItIsNow) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* panel = runtime->CreateObject("Panel", &canvas->transform());
  Place(*panel, {0, 0}, {1, 1}, {100, 200}, {-100, -200});
  GameObject* group = runtime->CreateObject("Group", &panel->transform());
  GameObject* marker = runtime->CreateObject("Marker", &group->transform());
  RectTransform* markerRect = Place(*marker, {1, 1}, {1, 1}, {-20, -20}, {20, 20});
  // Several unchanged frames first, so that the change meets a layout that has already settled.
  for (int i = 0; i < 3; ++i) Frame();
  ExpectVec(Vec2(marker->transform().localPosition()), {440, 760});
  // The returned element is not always the marker: one case looks at a child it has just made.
  RectTransform* looked = GetParam().apply(*this, *canvas, *group, *markerRect);
  Frame();
  ExpectVec(Vec2(looked->transform().localPosition()), GetParam().localPosition);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TreeChangeTest,
    ::testing::Values(
        TreeChange{"deep_offset_moved",
                   [](UiFixture&, Canvas&, GameObject&, RectTransform& m) {
                     m.offsetMax = {60, 20};
                     return &m;
                   },
                   {460, 760}},
        TreeChange{"deep_anchor_moved_while_hidden",
                   [](UiFixture&, Canvas&, GameObject& g, RectTransform& m) {
                     // The marker is hidden along with its group and still has to get its new
                     // place, the panel's lower left corner.
                     g.SetActive(false);
                     m.anchorMin = m.anchorMax = {0, 0};
                     return &m;
                   },
                   {-440, -760}},
        TreeChange{"child_made_below_the_marker",
                   [](UiFixture& ui, Canvas&, GameObject&, RectTransform& m) {
                     GameObject* child = ui.runtime->CreateObject("Child", &m.transform());
                     // Pinned to the lower left corner of the 40 x 40 marker, which is (-20, -20)
                     // from its centre.
                     return UiFixture::Place(*child, {0, 0}, {0, 0}, {-5, -5}, {5, 5});
                   },
                   {-20, -20}},
        TreeChange{"group_given_a_rect_transform",
                   [](UiFixture&, Canvas&, GameObject& g, RectTransform& m) {
                     // The group now has a rectangle of its own, 100 x 100, which replaces the
                     // panel's as the marker's reference. Its upper right corner is (50, 50) from
                     // its centre.
                     UiFixture::Place(g, {0, 0}, {0, 0}, {-50, -50}, {50, 50});
                     return &m;
                   },
                   {50, 50}},
        TreeChange{"sibling_destroyed",
                   [](UiFixture& ui, Canvas&, GameObject& g, RectTransform& m) {
                     GameObject* sibling = ui.runtime->CreateObject("Sibling", &g.transform());
                     UiFixture::Place(*sibling, {0, 0}, {1, 1}, {0, 0}, {0, 0});
                     // One frame lays the sibling out, and the frame after Destroy removes it. The
                     // offset changed after that must still reach the marker, although the tree
                     // has lost an element.
                     ui.Frame();
                     ui.runtime->Destroy(sibling);
                     ui.Frame();
                     m.offsetMin = {-60, -20};
                     return &m;
                   },
                   {420, 760}},
        TreeChange{"marker_moved_to_a_world_canvas",
                   [](UiFixture& ui, Canvas&, GameObject&, RectTransform& m) {
                     Canvas* sign = ui.MakeCanvas("Sign");
                     // A world space canvas takes its size from worldSize and not from the screen,
                     // so its corner is (100, 50) from the centre.
                     sign->renderMode = Canvas::Mode::WorldSpace;
                     sign->worldSize = {200, 100};
                     m.transform().SetParent(&sign->transform(), false);
                     return &m;
                   },
                   {100, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

using LayoutTest = UiFixture;

TEST_F(LayoutTest, LocalPositionIsRelativeToTheParentsPivot) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* panel = runtime->CreateObject("Panel", &canvas->transform());
  RectTransform* panelRect = Place(*panel, {0, 0}, {0, 0}, {100, 200}, {500, 600});
  panelRect->pivot = {0, 0};
  RectTransform* child = MakeElement("Child", *panelRect, {-10, -10}, {10, 10})->GetComponent<RectTransform>();
  Frame();
  // The panel's pivot is its lower left corner, 400 x 400 units; the child sits at its centre.
  ExpectVec(Vec2(panel->transform().localPosition()), {100 - 540, 200 - 960});
  ExpectVec(Vec2(child->transform().localPosition()), {200, 200});
  ExpectRect(child->canvasRect(), {290, 390, 20, 20});
}

TEST_F(LayoutTest, ScalesOfAncestorsMultiplyIntoTheCanvasRectangle) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* popup = MakeElement("Popup", *canvas, {-200, -200}, {200, 200});
  popup->transform().SetLocalScale(Vec3(0.5f));
  RectTransform* child = MakeElement("Child", *popup->GetComponent<RectTransform>(), {100, 100}, {200, 200})
                             ->GetComponent<RectTransform>();
  // The popup's scale of 0.5 works around its pivot at the canvas centre: the child's offset of
  // 100 and its size of 100 both become 50. Its own rect, checked next, stays unscaled and
  // relative to its pivot.
  ExpectRect(child->canvasRect(), {540 + 50, 960 + 50, 50, 50});
  ExpectRect(child->rect(), {-50, -50, 100, 100});
}

TEST_F(LayoutTest, AnObjectWithoutARectTransformPassesItsParentsRectangleOn) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* group = runtime->CreateObject("Group", &canvas->transform());
  // The group has no rectangle, but its Transform still counts: the child fills the canvas-sized
  // area moved 100 to the right.
  group->transform().SetLocalPosition(Vec3(100, 0, 0));
  GameObject* child = runtime->CreateObject("Child", &group->transform());
  RectTransform* rect = Place(*child, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  ExpectRect(rect->canvasRect(), {100, 0, 1080, 1920});
}

TEST_F(LayoutTest, ResizedScreenMovesAnchoredElementsAtTheNextFrame) {
  Canvas* canvas = MakeCanvas("Canvas");
  GameObject* object = runtime->CreateObject("TopBar", &canvas->transform());
  RectTransform* rect = Place(*object, {0, 1}, {1, 1}, {0, -100}, {0, 0});
  Frame();
  EXPECT_FLOAT_EQ(object->transform().localPosition().y, 960 - 50);
  Screen::Set(1080, 2340);
  // The rectangle follows the new screen at once: 2340 - 100 = 2240. The Transform is brought up
  // to date only by the frame after it, to half of 2340 less half the bar's height.
  ExpectRect(rect->canvasRect(), {0, 2240, 1080, 100});
  Frame();
  EXPECT_FLOAT_EQ(object->transform().localPosition().y, 1170 - 50);
}

// The popup's canvas lists its dozen lines while the scene loads, though it is hidden until play.
TEST_F(LayoutTest, ACanvasFirstShownInPlayIsLaidOutWithoutAllocating) {
  ASSERT_TRUE(runtime->LoadSceneNow("HiddenPopup"));
  // Lets everything that is set up in the first frames finish before allocations are counted.
  for (int i = 0; i < 3; ++i) Frame();
  GameObject* popup = nullptr;  // hidden, so not found by name
  for (Canvas* canvas : runtime->FindAll<Canvas>())
    if (canvas->gameObject().name == "Popup") popup = &canvas->gameObject();
  ASSERT_NE(popup, nullptr);
  if (!HeapCounter::counting()) GTEST_SKIP() << "a sanitized build's allocator is not counted";

  // The counted span covers both showing the popup and its first layout. The lookup by path comes
  // afterwards, so its own allocations do not count.
  const std::uint64_t before = HeapCounter::onThisThread();
  popup->SetActive(true);
  Frame();
  EXPECT_EQ(HeapCounter::onThisThread() - before, 0u);
  // Checks the last line's position, so that a layout that was skipped cannot pass for one that
  // did not allocate.
  const Transform* last = popup->transform().Find("Panel/Line11");
  ASSERT_NE(last, nullptr);
  EXPECT_NEAR(last->localPosition().y, 768 - 460, 0.01f);
}

TEST_F(LayoutTest, WorldSpaceCanvasProjectsThroughItsEventCamera) {
  GameObject* eye = runtime->CreateObject("Eye");
  eye->transform().SetLocalPosition(Vec3(0, 0, -10));
  auto* camera = eye->AddComponent<Camera>();
  Canvas* canvas = MakeCanvas("Sign");
  canvas->renderMode = Canvas::Mode::WorldSpace;
  canvas->worldCamera = camera;
  RectTransform* rect = MakeElement("Centre", *canvas, {-10, -10}, {10, 10})->GetComponent<RectTransform>();
  // The camera sits on the axis through the canvas centre, so the element there projects to the
  // middle of the screen. The camera's view angle is not set here, so the size is only checked to
  // be positive and square.
  ExpectVec(UiLayout::ScreenCenter(*rect), {540, 960});
  Rect screen = UiLayout::ScreenRect(*rect);
  EXPECT_GT(screen.width, 0);
  EXPECT_NEAR(screen.width, screen.height, 0.01f);
}

TEST_F(LayoutTest, ElementOutsideEveryCanvasHasNoScreenRectangle) {
  GameObject* loose = runtime->CreateObject("Loose");
  RectTransform* rect = Place(*loose, kHalf, kHalf, {-5, -5}, {5, 5});
  // Its own rectangle comes from the offsets and needs no canvas. Without a canvas there is
  // nothing to map to pixels, and the result is an all-zero rectangle.
  ExpectRect(rect->rect(), {-5, -5, 10, 10});
  ExpectRect(UiLayout::ScreenRect(*rect), {0, 0, 0, 0});
}

}  // namespace
}  // namespace ch::test
