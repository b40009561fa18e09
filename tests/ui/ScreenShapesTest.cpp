/*
 * Lays out the game's screens on phone, tablet and window shapes and checks that each control can
 * be hit by a finger. A test brings a screen into some state and calls ExpectTouchable, which
 * collects the widgets the pointer can reach and checks their size, position and mutual distance.
 * The collection runs a frame first, so the rectangles match the current state. Fixture and screen
 * are set up per shape, and the insets are cleared again afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "GameUiFixture.h"
#include "platform/rendering.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

// A touch target the player can hit on any of these screens: at least 48 pixels at 1x scale,
// inside the safe area, clear of every other target. Portrait phones from 4:3 to 9:21 at the
// narrowest width we ship for (540 pixels), and landscape windows and tablets from 720 pixels high.
constexpr float kSmallestTarget = 48.0f;

struct Shape {
  const char* name;
  int width, height;
  SafeInsets insets;
};

void PrintTo(const Shape& s, std::ostream* out) { *out << s.name; }

const Shape kShapes[] = {
    {"Portrait3x4", 720, 960, {}},       {"Portrait9x16", 720, 1280, {}},    {"Portrait9x19", 720, 1560, {}},
    {"Portrait9x21", 720, 1680, {}},     {"Portrait540Notched", 540, 1170, {90, 0, 60, 0}},
    {"Landscape4x3", 960, 720, {}},      {"Landscape16x9", 1280, 720, {}},   {"Landscape19x9", 1560, 720, {}},
    {"Landscape21x9", 1680, 720, {0, 60, 40, 60}},
};

struct Target {
  std::string name;
  Rect rect;
  const Transform* transform;
};

// The comparisons are strict, so rectangles that only share an edge do not overlap: one from 0 to
// 100 and one from 100 to 200 are clear of each other.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Half a pixel of slack absorbs rounding in the layout: a left edge at -0.4 still counts as inside
// an area starting at 0.
bool Inside(const Rect& inner, const Rect& outer) {
  constexpr float kSlack = 0.5f;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack && inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// A tap-anywhere backdrop (the start panel) lies under the buttons on it by design.
bool Backdrop(const Rect& r, const Rect& safe) { return r.width * r.height >= 0.8f * safe.width * safe.height; }

// Walks up from inner to the root. The walk starts at inner itself, so a transform encloses
// itself.
bool Encloses(const Transform* outer, const Transform* inner) {
  for (const Transform* t = inner; t; t = t->parent())
    if (t == outer) return true;
  return false;
}

class ScreenShapesTest : public GameUiFixture, public ::testing::WithParamInterface<Shape> {
 protected:
  // The base SetUp has to run first because it starts the runtime and sets game, whose lists are
  // filled here so that the shop has tiles to lay out. The shipped scenes replace written test
  // content, so the real layouts are measured.
  void SetUp() override {
    GameUiFixture::SetUp();
    Screen::SetSafeInsets(GetParam().insets);
    Screen::Set(GetParam().width, GetParam().height);
    for (const char* scene : {"ReportScene", "EjectScene", "Skin"}) content.UseShippedScene(scene);
    game->listHat.data.push_back(std::make_shared<ItemData>(ItemData{1, "Cap", false, 900, 2, 0}));
    game->listHat.data.push_back(std::make_shared<ItemData>(ItemData{2, "Crown", true, 100, 0, 0}));
    game->listSkin.data.push_back(std::make_shared<ItemData>(ItemData{1, "Stripes", false, 300, 1, 0}));
  }
  void TearDown() override {
    // The insets belong to Screen and not to this fixture, so they would stay in force for later
    // tests if they were not cleared.
    Screen::SetSafeInsets({});
    GameUiFixture::TearDown();
  }

  // The interactable widgets the pointer reaches (not covered by a popup), as laid out now.
  std::vector<Target> Reachable() {
    Frame();
    std::vector<Target> found;
    for (Selectable* widget : runtime->FindAll<Selectable>()) {
      if (!widget->isActiveAndEnabled() || !widget->interactable) continue;
      const auto* rect = widget->GetComponent<RectTransform>();
      if (!rect) continue;
      const Rect onScreen = UiLayout::ScreenRect(*rect);
      const Vec2 middle(onScreen.x + onScreen.width / 2, onScreen.y + onScreen.height / 2);
      // A widget counts only if a press on its centre would reach it. This drops whatever lies
      // behind a popup, and also a panel with another control over its middle.
      if (UiEvents::InteractableAt(middle) != widget) continue;
      found.push_back({UiBinding::ObjectPath(widget->gameObject()), onScreen, &widget->transform()});
    }
    return found;
  }

  void ExpectTouchable(const std::string& state) {
    const std::vector<Target> targets = Reachable();
    // Without this check, a screen that shows no controls would pass, since the loops below would
    // have nothing to test.
    EXPECT_FALSE(targets.empty()) << state;
    const Rect safe = Screen::safeArea();
    for (std::size_t i = 0; i < targets.size(); ++i) {
      const Target& t = targets[i];
      // The shorter side decides, so a button of 200 x 40 fails although it is wide.
      EXPECT_GE(std::min(t.rect.width, t.rect.height), kSmallestTarget)
          << state << ": " << t.name << " is " << t.rect.width << " x " << t.rect.height << " px";
      EXPECT_TRUE(Backdrop(t.rect, safe) || Inside(t.rect, safe)) << state << ": " << t.name << " leaves the safe area";
      for (std::size_t j = i + 1; j < targets.size(); ++j) {
        const Target& u = targets[j];
        // A control nested in another overlaps it by design, so such pairs are skipped in both
        // directions. Backdrops are skipped next: on a 1280 x 720 screen without insets, that
        // means an area of at least 737280 square pixels.
        if (Encloses(t.transform, u.transform) || Encloses(u.transform, t.transform)) continue;
        if (Backdrop(t.rect, safe) || Backdrop(u.rect, safe)) continue;
        EXPECT_FALSE(Overlap(t.rect, u.rect)) << state << ": " << t.name << " overlaps " << u.name;
      }
    }
  }
};

// The states follow one another in a single loaded level, so each check sees what the earlier
// calls left on screen. The half second gives the win popup time to appear before it is measured.
TEST_P(ScreenShapesTest, LevelScreensHaveTouchableTargets) {
  PlayLevel(3);
  ExpectTouchable("level start");
  hud->StartGame();
  ExpectTouchable("level play");
  hud->ShowWinPopup();
  Seconds(0.5f);
  ExpectTouchable("win popup");
  hud->OnFullBonus();
  ExpectTouchable("win popup, bar full");
}

TEST_P(ScreenShapesTest, TheRatingPopupHasTouchableTargets) {
  PlayLevel(8);
  // The popup is switched on directly, which skips winning the level and its end delay.
  Ui("Rate/Popup").SetActive(true);
  ExpectTouchable("rating popup");
}

TEST_P(ScreenShapesTest, AftermathScenesHaveTouchableTargets) {
  for (const char* scene : {"ReportScene", "EjectScene"}) {
    // ASSERT leaves the test at once, so a scene that fails to load is not measured with the
    // previous one's widgets.
    ASSERT_TRUE(runtime->LoadSceneNow(scene));
    ExpectTouchable(scene);
  }
}

TEST_P(ScreenShapesTest, TheShopHasTouchableTargets) {
  ASSERT_TRUE(runtime->LoadSceneNow("Skin"));
  // These frames come on top of the one Reachable runs, so the shop is measured after its first
  // frames and not in the middle of starting up.
  Frames(6);
  ExpectTouchable("shop");
}

TEST_P(ScreenShapesTest, TheVideoPanelHasTouchableTargets) {
  runtime->Instantiate(*AssetStore::Get().Find<ObjectTemplate>("ad_panel"));
  ExpectTouchable("video panel");
}

// Nine shapes run through five tests, 45 runs in all. A shape added to kShapes is picked up by all
// five without further changes.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesTest, ::testing::ValuesIn(kShapes), CaseName{});

}  // namespace
}  // namespace ch::test
