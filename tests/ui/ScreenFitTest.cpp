/*
 * Checks two components that adapt a canvas to the screen: one insets a panel to the safe area,
 * the other picks the side by which a CanvasScaler scales. The screen is set before the objects
 * are built, and each object is inactive while its fields are filled, so the component first sees
 * complete data. The expected numbers fix the exact arithmetic, including the order in which
 * opposite insets are applied.
 */
#include "GameUiFixture.h"
#include "ui/SafeAreaCanvas.h"
#include "ui/ScaleCanvas.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

struct SafeCase {
  int width, height;
  Rect safe;
  Vec2 offsetMin, offsetMax;
};

void PrintTo(const SafeCase& c, std::ostream* os) { *os << c.width << "x" << c.height << "Safe" << c.safe.x << "_" << c.safe.y << "_" << c.safe.width << "_" << c.safe.height; }

class SafeAreaTest : public GameUiFixture, public ::testing::WithParamInterface<SafeCase> {
 protected:
  // A panel on an unscaled canvas; stretched by the fitting, it is the screen's size in canvas units.
  SafeAreaCanvas* MakePanel() {
    GameObject* canvas = runtime->CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = runtime->CreateObject("Panel", &canvas->transform());
    panel->SetActive(false);
    auto* rect = panel->AddComponent<RectTransform>();
    // These anchors are deliberately not the stretched ones, so the test can tell that the fitting
    // itself sets them to (0,0) and (1,1).
    rect->anchorMin = Vec2(0.2f, 0.2f);
    rect->anchorMax = Vec2(0.8f, 0.8f);
    rect->offsetMin = rect->offsetMax = Vec2(0, 0);
    auto* fit = panel->AddComponent<SafeAreaCanvas>();
    panel->SetActive(true);
    return fit;
  }
};

TEST_P(SafeAreaTest, InsetsThePanelOnAllFourSides) {
  const SafeCase& c = GetParam();
  Screen::Set(c.width, c.height, c.safe);
  SafeAreaCanvas* fit = MakePanel();
  Frame();
  const RectTransform& panel = *fit->GetComponent<RectTransform>();
  EXPECT_EQ(panel.anchorMin, Vec2(0, 0));
  EXPECT_EQ(panel.anchorMax, Vec2(1, 1));
  EXPECT_NEAR(panel.offsetMin.x, c.offsetMin.x, 1e-3f);
  EXPECT_NEAR(panel.offsetMin.y, c.offsetMin.y, 1e-3f);
  EXPECT_NEAR(panel.offsetMax.x, c.offsetMax.x, 1e-3f);
  EXPECT_NEAR(panel.offsetMax.y, c.offsetMax.y, 1e-3f);
}

// Along the long side the second inset is scaled by what the first one left. With 50 off the
// bottom of 2000, the panel is 1950 high, and the upper 100 becomes 1950 * 100 / 2000 = 97.5. In
// landscape the same happens to the width: 2240 * 100 / 2340 is about 95.7 on the right, while top
// and bottom stay at 40.
INSTANTIATE_TEST_SUITE_P(
    Screens, SafeAreaTest,
    ::testing::Values(SafeCase{1080, 1920, Rect{0, 0, 1080, 1920}, {0, 0}, {0, 0}},
                      SafeCase{1920, 1080, Rect{0, 0, 1920, 1080}, {0, 0}, {0, 0}},
                      // The upper inset is taken from the panel already shortened by the lower one.
                      SafeCase{1080, 2000, Rect{0, 50, 1080, 1850}, {0, 50}, {0, -97.5f}},
                      // The short sides come off the panel's whole size.
                      SafeCase{1080, 2000, Rect{30, 0, 1020, 2000}, {30, 0}, {-30, 0}},
                      SafeCase{2340, 1080, Rect{100, 40, 2140, 1000}, {100, 40}, {2240.0f * 2240 / 2340 - 2240, -40}}),
                         CaseName());

// UpdateSafeArea reads the panel's current size, so calling it again on an inset panel gives other
// offsets than the first call. This test has no parameter, so it must not call GetParam; MakePanel
// does not need one.
TEST_F(SafeAreaTest, ASecondFittingStartsFromTheFirstOnesOffsets) {
  Screen::Set(1080, 2000, Rect{0, 50, 1080, 1850});
  SafeAreaCanvas* fit = MakePanel();
  Frame();
  const RectTransform& panel = *fit->GetComponent<RectTransform>();
  const Vec2 firstMin = panel.offsetMin, firstMax = panel.offsetMax;
  fit->UpdateSafeArea();
  EXPECT_NE(panel.offsetMin, firstMin);
  EXPECT_NE(panel.offsetMax, firstMax);
}

struct ScalerCase {
  Vec2 base;
  int width, height;
  float match;
};

void PrintTo(const ScalerCase& c, std::ostream* os) { *os << c.base.x << "by" << c.base.y << "On" << c.width << "x" << c.height << "Match" << c.match; }

class ScaleCanvasTest : public GameUiFixture, public ::testing::WithParamInterface<ScalerCase> {};

// The 0.5 set here marks a scaler that was left alone. No frame is run: the match must be in place
// as soon as the object becomes active.
TEST_P(ScaleCanvasTest, ScalesByTheShortSideOfAScreenBeyondTheBaseRatio) {
  const ScalerCase& c = GetParam();
  Screen::Set(c.width, c.height);
  GameObject* canvas = runtime->CreateObject("Canvas");
  canvas->SetActive(false);
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->matchWidthOrHeight = 0.5f;
  canvas->AddComponent<ScaleCanvas>()->baseAspectRatio = c.base;
  canvas->SetActive(true);
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.match);
}

// The long side divided by the short side is compared with the same ratio of the base. 2340 / 1080
// is about 2.17 and exceeds 16 / 9, about 1.78, so the match changes; 1920 x 1080 is equal and
// 1024 x 768 is below, so both keep 0.5. The base decides the value: 1 when it is wider than tall,
// 0 when taller, and no change for a square one.
INSTANTIATE_TEST_SUITE_P(Screens, ScaleCanvasTest,
                         ::testing::Values(ScalerCase{{16, 9}, 2340, 1080, 1}, ScalerCase{{16, 9}, 1080, 2340, 1},
                                           ScalerCase{{16, 9}, 1920, 1080, 0.5f},
                                           ScalerCase{{16, 9}, 1024, 768, 0.5f},
                                           ScalerCase{{9, 16}, 1080, 2340, 0}, ScalerCase{{9, 16}, 1536, 2048, 0.5f},
                                           ScalerCase{{1, 1}, 1080, 2340, 0.5f}),
                         CaseName());

}  // namespace
}  // namespace ch::test
