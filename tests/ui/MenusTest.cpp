/*
 * Checks the sound toggle, the rating popup, the store and policy buttons and the frame time
 * overlay. Taps go through the pointer system, and the effects are read from the in-memory
 * preferences, the recorded web pages, the audio listener and the labels drawn by Gui. Preferences
 * that stand for an earlier session are set before the level loads, since the menus read them from
 * there.
 */
#include <string>

#include "GameUiFixture.h"
#include "platform/audio.h"
#include "platform/gui.h"
#include "ui/FPSDisplay.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

// The toggle and the stored value run opposite ways: toggle on means silence. The Mute key holds 1
// when sound is on and 0 when it is off, and a missing key counts as sound off.
constexpr const char* kSound = "SafeArea/SoundToggle";
constexpr const char* kRate = "Rate/Popup";

class MenusTest : public GameUiFixture {
 protected:
  // Looks through the log of preference calls and not at the stored value, so it would also notice
  // a write that only repeats the default.
  bool MuteWritten() const {
    for (const std::string& entry : prefs.log())
      if (entry.starts_with("SetInt Mute")) return true;
    return false;
  }
  // Wins a level whose number asks for a rating.
  void WinRatedLevel(int level = 8) {
    PlayLevel(level);
    Tap("SafeArea/TapToStart");
    LevelManager::Instance->EndLevel(true);
    // The popups come after the end delay, and the extra tenth of a second carries the run past
    // that moment.
    Seconds(LevelManager::kEndDelay + 0.1f);
  }
  std::string Star(int i) const { return std::string(kRate) + "/Panel/Stars/Star" + std::to_string(i); }
};

TEST_F(MenusTest, AFreshInstallShowsSoundOffAndPlaysSilent) {
  PlayLevel(1);
  EXPECT_TRUE(UiPart<Toggle>(kSound).isOn());
  EXPECT_FALSE(AudioListener::on());
  EXPECT_FALSE(MuteWritten()) << "showing the choice stores nothing";
}

TEST_F(MenusTest, TurningSoundOnStoresItAndEnablesTheListenerAtOnce) {
  PlayLevel(1);
  Tap(kSound);
  EXPECT_FALSE(UiPart<Toggle>(kSound).isOn());
  EXPECT_TRUE(AudioListener::on());
  EXPECT_EQ(prefs.GetInt("Mute"), 1);
  // No unflushed write may remain, so the choice is already saved when the tap has been handled.
  EXPECT_EQ(prefs.unflushedWrites(), 0);
  Tap(kSound);
  EXPECT_FALSE(AudioListener::on());
  EXPECT_EQ(prefs.GetInt("Mute"), 0);
}

TEST_F(MenusTest, StoredSoundOnShowsTheToggleOff) {
  prefs.SetInt("Mute", 1);
  PlayLevel(1);
  EXPECT_FALSE(UiPart<Toggle>(kSound).isOn());
  EXPECT_TRUE(AudioListener::on());
}

struct StarPress {
  int star;
  bool opensStore;
};

void PrintTo(const StarPress& c, std::ostream* os) { *os << c.star << "Stars"; }

class RatingTest : public MenusTest, public ::testing::WithParamInterface<StarPress> {};

// Pressing star 4 lights stars 1 to 4, leaves 5 dark and opens the store; star 3 stores the rating
// but opens nothing. The thanks replace the question at once, and the popup closes by itself
// between 0.4 and 0.6 s after the press.
TEST_P(RatingTest, AnyStarRatesAndTheTopStarsOpenTheStorePage) {
  WinRatedLevel();
  ASSERT_TRUE(Ui(kRate).activeSelf());
  Tap(Star(GetParam().star));
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(Ui(Star(i) + "/Lit").activeSelf(), i <= GetParam().star) << "star " << i;
  EXPECT_EQ(prefs.GetString("Rated"), "Rated");
  EXPECT_EQ(prefs.unflushedWrites(), 0);
  EXPECT_FALSE(Ui(std::string(kRate) + "/Panel/RateMe").activeSelf());
  EXPECT_TRUE(Ui(std::string(kRate) + "/Panel/Thank").activeSelf());
  EXPECT_EQ(web.opened.size(), GetParam().opensStore ? 1u : 0u);
  // The list is empty in the other cases, and a failed EXPECT does not end the test, so the first
  // page is read only when one is expected.
  if (GetParam().opensStore) {
    EXPECT_EQ(web.opened[0], DeploymentSettings::Get().storePage);
  }
  Seconds(0.4f);
  EXPECT_TRUE(Ui(kRate).activeSelf());
  Seconds(0.2f);
  EXPECT_FALSE(Ui(kRate).activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Stars, RatingTest,
                         ::testing::Values(StarPress{1, false}, StarPress{3, false}, StarPress{4, true},
                                           StarPress{5, true}),
                         CaseName());

// Closing must leave the Rated key absent, because its presence is what keeps the popup from
// coming back.
TEST_F(MenusTest, LaterClosesThePopupWithoutRating) {
  WinRatedLevel();
  Tap(std::string(kRate) + "/Panel/Close");
  EXPECT_FALSE(Ui(kRate).activeSelf());
  EXPECT_FALSE(prefs.HasKey("Rated"));
}

TEST_F(MenusTest, ARatedPlayerIsNotAskedAgain) {
  prefs.SetString("Rated", "Rated");
  WinRatedLevel(16);
  EXPECT_FALSE(Ui(kRate).activeSelf());
}

// The rate button on the start panel also counts as rating, so it stores Rated just as the stars
// do. The pages are compared in the order of the taps.
TEST_F(MenusTest, TheRateAndPolicyButtonsOpenTheirPages) {
  PlayLevel(1);
  Tap("SafeArea/TapToStart/RateButton");
  Tap("SafeArea/TapToStart/PolicyButton");
  ASSERT_EQ(web.opened.size(), 2u);
  EXPECT_EQ(web.opened[0], DeploymentSettings::Get().storePage);
  EXPECT_EQ(web.opened[1], DeploymentSettings::Get().privacyPage);
  EXPECT_EQ(prefs.GetString("Rated"), "Rated");
  EXPECT_EQ(game->gameState, GameState::Start) << "the presses belong to the buttons";
}

// labelHeight is 2 percent of the screen height with the fraction dropped: 1920 gives 38.4 and so
// 38, 2340 gives 46.8 and so 46. The font size uses the same number.
struct Overlay {
  int screenHeight;
  float frame;
  int labelHeight;
  std::string text;
};

void PrintTo(const Overlay& c, std::ostream* os) { *os << "Height" << c.screenHeight; }

class OverlayTest : public MenusTest, public ::testing::WithParamInterface<Overlay> {};

TEST_P(OverlayTest, ShowsTheMeasuredFrameTimeAlongTheTop) {
  const Overlay& overlay = GetParam();
  Screen::Set(1080, overlay.screenHeight);
  runtime->CreateObject("Overlay")->AddComponent<FPSDisplay>();
  // Sixty equal frames let the smoothed time settle on the frame length before the text is
  // compared.
  for (int i = 0; i < 60; ++i) Frame(overlay.frame);
  const auto labels = Gui::Labels();
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text, overlay.text);
  EXPECT_EQ(labels[0].rect, (Rect{0, 0, 1080, static_cast<float>(overlay.labelHeight)}));
  EXPECT_EQ(labels[0].style.fontSize, overlay.labelHeight);
  EXPECT_EQ(labels[0].style.alignment, TextAnchor::UpperLeft);
  EXPECT_EQ(labels[0].style.textColor, Color::White());
}

INSTANTIATE_TEST_SUITE_P(Screens, OverlayTest,
                         ::testing::Values(Overlay{1920, 1.0f / 60.0f, 38, "16.7 ms (60 fps)"},
                                           Overlay{1280, 1.0f / 30.0f, 25, "33.3 ms (30 fps)"},
                                           Overlay{2340, 0.009f, 46, "9.0 ms (111 fps)"}),
                         CaseName());

// The milliseconds move a tenth of the way to the new frame: 10 + 0.1 * (50 - 10) = 14. The rate
// comes from the last frame alone, 1 / 0.05 = 20, so the two numbers need not agree.
TEST_F(MenusTest, TheOverlaySmoothsTheFrameTime) {
  runtime->CreateObject("Overlay")->AddComponent<FPSDisplay>();
  for (int i = 0; i < 60; ++i) Frame(0.01f);
  Frame(0.05f);
  EXPECT_EQ(Gui::Labels()[0].text, "14.0 ms (20 fps)") << "one slow frame moves the milliseconds by a tenth";
}

}  // namespace
}  // namespace ch::test
