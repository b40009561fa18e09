/*
 * Checks four components that fit things to the screen: a popup scaler, a rect with a second
 * layout for landscape, a paged grid and a camera that backs away. Each test sets the screen size,
 * builds objects on the headless runtime, runs frames so the component can act, and compares the
 * resulting screen rectangles or projected points with pixel values worked out by hand. The
 * fixture supplies the runtime, and the grid cases reuse its helpers through a parameterised
 * subclass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GameUiFixture.h"
#include "support/CaseName.h"
#include "ui/FitCamera.h"
#include "ui/GridLayout.h"
#include "ui/OrientedRect.h"
#include "ui/ScaleToFit.h"

namespace ch::test {
namespace {

// The fitting components on an unscaled canvas: canvas units are screen pixels.
class FittingTest : public GameUiFixture {
 protected:
  // Offsets are measured from the anchors, with y growing upwards. Anchors (0,0) to (1,0) with
  // offsets (0,150) and (0,1000) give a full-width strip from 150 to 1000 pixels above the bottom
  // edge.
  RectTransform* Element(const std::string& name, Transform* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin,
                         Vec2 offsetMax) {
    GameObject* object = runtime->CreateObject(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->offsetMin = offsetMin;
    rect->offsetMax = offsetMax;
    return rect;
  }
  Transform* Canvas() {
    GameObject* canvas = runtime->CreateObject("Canvas");
    canvas->AddComponent<ch::Canvas>();
    return &canvas->transform();
  }
};

// The panel is 900 x 1400. A margin of 40 on each side of a 1080 high screen leaves 1000, so the
// scale is 1000 / 1400, about 0.71. On 1080 x 1920 the room is 1000 x 1840, which would allow
// 1.11, but the scale stops at 1.
TEST_F(FittingTest, APopupTallerThanTheScreenShrinksEvenlyToFit) {
  Screen::Set(1920, 1080);
  RectTransform* panel = Element("Panel", Canvas(), Vec2(0.5f), Vec2(0.5f), Vec2(-450, -700), Vec2(450, 700));
  panel->gameObject().AddComponent<ScaleToFit>()->margin = 40;
  Frame();
  const Rect onScreen = UiLayout::ScreenRect(*panel);
  EXPECT_NEAR(onScreen.height, 1080 - 80, 0.5f);
  EXPECT_NEAR(onScreen.width / onScreen.height, 900.0f / 1400.0f, 1e-3f);
  Screen::Set(1080, 1920);
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1.0f) << "it never grows past its own size";
}

// Landscape on 1920 x 1080 runs from 0.4 * 1920 = 768 to 1920 - 10 = 1910, so 1142 wide, and from
// 150 to 1080 - 290 = 790, so 640 high. Turning back must restore the portrait rectangle, so the
// component may not lose the original anchors and offsets.
TEST_F(FittingTest, AnElementTakesItsLandscapeLayoutWhenTheScreenTurns) {
  Screen::Set(1080, 1920);
  RectTransform* lists = Element("Lists", Canvas(), Vec2(0, 0), Vec2(1, 0), Vec2(0, 150), Vec2(0, 1000));
  auto* oriented = lists->gameObject().AddComponent<OrientedRect>();
  oriented->landscapeAnchorMin = Vec2(0.4f, 0);
  oriented->landscapeAnchorMax = Vec2(1, 1);
  oriented->landscapeOffsetMin = Vec2(0, 150);
  oriented->landscapeOffsetMax = Vec2(-10, -290);
  Frame();
  EXPECT_EQ(UiLayout::ScreenRect(*lists), (Rect{0, 150, 1080, 850}));
  Screen::Set(1920, 1080);
  Frame();
  Frame();
  EXPECT_EQ(UiLayout::ScreenRect(*lists), (Rect{768, 150, 1142, 640}));
  Screen::Set(1080, 1920);
  Frame();
  Frame();
  EXPECT_EQ(UiLayout::ScreenRect(*lists), (Rect{0, 150, 1080, 850}));
}

struct GridCase {
  const char* name;
  int width;
  int tiles;
  int columns;  // expected
  int pages;
  float left;   // the first column's left edge
};

void PrintTo(const GridCase& c, std::ostream* out) { *out << c.name; }

class GridTest : public FittingTest, public ::testing::WithParamInterface<GridCase> {};

// Cells of 200 x 390 with gaps of 10 x 14 in a list 850 units high: two rows a page.
TEST_P(GridTest, UsesTheWidthCentresTheRowsAndPagesTheRest) {
  const GridCase& c = GetParam();
  Screen::Set(c.width, 1920);
  RectTransform* list = Element("List", Canvas(), Vec2(0, 0), Vec2(1, 0), Vec2(0, 150), Vec2(0, 1000));
  auto* grid = list->gameObject().AddComponent<GridLayout>();
  // Two rows need 2 * 390 + 14 = 794 of the 850 units, while a third would need 1198.
  grid->cellSize = Vec2(200, 390);
  grid->spacing = Vec2(10, 14);
  for (int i = 0; i < c.tiles; ++i) runtime->CreateObject("Tile" + std::to_string(i), &list->transform());
  Frame();
  Frame();
  EXPECT_EQ(grid->pages(), c.pages);
  auto shown = [&] {
    int n = 0;
    for (int i = 0; i < c.tiles; ++i) n += list->transform().GetChild(i)->gameObject().activeSelf();
    return n;
  };
  // The first page holds at most two full rows: 10 of the 18 hats, all 3 pets, or 2 of the 3 tiles
  // in the single column.
  EXPECT_EQ(shown(), std::min(c.tiles, c.columns * 2));
  const Rect first = UiLayout::ScreenRect(*list->transform().GetChild(0)->gameObject().GetComponent<RectTransform>());
  EXPECT_NEAR(first.x, c.left, 0.5f);
  EXPECT_NEAR(first.y + first.height, 1000, 0.5f);
  // Two steps forward overshoot in each case, since none has more than two pages. The last page
  // then shows the remainder, 18 - 10 = 8 hats, and a jump of -5 must stop at page 0.
  grid->Page(1);
  grid->Page(1);
  EXPECT_EQ(grid->page(), c.pages - 1) << "paging stops at the last page";
  EXPECT_EQ(shown(), c.tiles - (c.pages - 1) * c.columns * 2);
  grid->Page(-5);
  EXPECT_EQ(grid->page(), 0);
}

// Five columns take 5 * 200 + 4 * 10 = 1040 of 1080, leaving 20 on the left. Three pets take 620
// of 2000, so the row is centred by the tiles it has, not by the nine that would fit: (2000 - 620)
// / 2 = 690. At 150 wide not even one cell fits, yet one column remains and starts at 0 instead of
// -25.
INSTANTIATE_TEST_SUITE_P(Lists, GridTest,
                         ::testing::Values(GridCase{"PortraitEighteenHats", 1080, 18, 5, 2, 20},
                                           GridCase{"WideThreePets", 2000, 3, 9, 1, 690},
                                           GridCase{"NarrowOneColumn", 150, 3, 1, 2, 0}),
                         CaseName{});

// The report scene's line-up, about 7.8 units wide, stays whole on a narrow portrait screen.
TEST_F(FittingTest, TheCameraBacksOffUntilTheBoxFitsItsPartOfTheScreen) {
  Screen::Set(540, 1170);
  GameObject* cameraObject = runtime->CreateObject("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform().SetLocalPosition(Vec3(0, 2.8f, -11.5f));
  cameraObject->transform().SetLocalRotation(Euler(10, 0, 0));
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->fieldOfView = 50;
  // The object stays inactive until the box is set, so FitCamera becomes active with its center
  // and size already filled in.
  cameraObject->SetActive(false);
  auto* fit = cameraObject->AddComponent<FitCamera>();
  fit->center = Vec3(0, 0.9f, 0);
  fit->size = Vec2(7.8f, 3.0f);
  cameraObject->SetActive(true);
  Frame();
  // Both ends of the box, half of 7.8 to each side, must land within the 540 pixel width. The
  // centre must land in the middle of the screen, at 540 / 2 and 1170 / 2.
  for (float x : {-3.9f, 3.9f}) {
    const Vec3 edge = camera->WorldToScreenPoint(Vec3(x, 0.9f, 0));
    EXPECT_GT(edge.x, 0.0f);
    EXPECT_LT(edge.x, 540.0f);
  }
  const Vec3 middle = camera->WorldToScreenPoint(fit->center);
  EXPECT_NEAR(middle.x, 270, 1);
  EXPECT_NEAR(middle.y, 585, 1);
}

}  // namespace
}  // namespace ch::test
