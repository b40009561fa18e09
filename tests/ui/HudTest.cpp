/*
 * Drives the in-level HUD through real scene loads and taps, then reads back its labels, panels
 * and the game state. PlayLevel comes first in each test because it loads the scene and fills in
 * hud, which the other helpers depend on. Changes reach the HUD by three routes: taps on named
 * elements, direct calls on hud, and calls on the LevelManager that are passed on to it.
 */
#include <string>

#include "GameUiFixture.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

using HudTest = GameUiFixture;

// The language is chosen before the level loads, so the labels are filled from that table. The
// fixture's TearDown puts the fallback language back, which keeps the choice from reaching later
// tests.
TEST_F(HudTest, ShowsTheLevelAndTheCrewBeforePlayStarts) {
  Strings::SetLanguage("zh");
  PlayLevel(12, 100, 7);
  EXPECT_EQ(hud->txtLevel->text, "关卡12");
  EXPECT_EQ(hud->txtNumVremate->text, "07");
  EXPECT_FALSE(hud->inGameUI->activeSelf());
  EXPECT_EQ(game->gameState, GameState::Start);
}

TEST_F(HudTest, TheLevelReadsInEnglishWithTheEnglishTable) {
  Strings::SetLanguage("en");
  PlayLevel(12);
  EXPECT_EQ(hud->txtLevel->text, "Level 12");
  EXPECT_EQ(UiPart<Text>("SafeArea/TapToStart/Label").text, "Tap to play");
}

TEST_F(HudTest, TheStartPanelStartsPlayAndShowsTheHud) {
  PlayLevel(1);
  Tap("SafeArea/TapToStart");
  EXPECT_EQ(game->gameState, GameState::Running);
  EXPECT_TRUE(hud->inGameUI->activeSelf());
  EXPECT_TRUE(hud->gameStartText->activeSelf());
  EXPECT_FALSE(Ui("SafeArea/TapToStart").activeSelf());
}

TEST_F(HudTest, TheCosmeticsButtonOpensTheShop) {
  PlayLevel(1);
  // An empty Skin scene is written before the tap so that the load it triggers has something to
  // find. The scene name is read only after a further frame.
  content.Write("Skin", R"({"objects": []})");
  Tap("SafeArea/TapToStart/SkinButton");
  EXPECT_EQ(game->gameState, GameState::Start) << "the press belongs to the button, not to the start panel";
  Frame();
  EXPECT_EQ(runtime->sceneName(), "Skin");
}

struct CrewCount {
  int crew;
  const char* shown;
};

void PrintTo(const CrewCount& c, std::ostream* os) { *os << "Crew" << c.crew; }

class CrewCountTest : public HudTest, public ::testing::WithParamInterface<CrewCount> {};

// Padding sets a minimum width and never cuts: 7 becomes 07, while 123 keeps its three digits.
TEST_P(CrewCountTest, ShowsAtLeastTwoDigits) {
  PlayLevel(1);
  hud->UpdateUIInGame(0.25f, GetParam().crew);
  EXPECT_EQ(hud->txtNumVremate->text, GetParam().shown);
  EXPECT_FLOAT_EQ(hud->taskProcess->value(), 0.25f);
}

INSTANTIATE_TEST_SUITE_P(Counts, CrewCountTest,
                         ::testing::Values(CrewCount{7, "07"}, CrewCount{0, "00"}, CrewCount{123, "123"}),
                         CaseName());

// One death among three crewmates leaves 02. Both calls go to the LevelManager, so this covers the
// forwarding as well as the display.
TEST_F(HudTest, TasksAndDeathsReachTheHudThroughTheLevel) {
  PlayLevel(1, 100, 3);
  Tap("SafeArea/TapToStart");
  LevelManager::Instance->AddProcessTask(0.5f);
  LevelManager::Instance->CrewmateDie();
  EXPECT_EQ(hud->txtNumVremate->text, "02");
  EXPECT_FLOAT_EQ(hud->taskProcess->value(), 0.5f);
}

// Each ShowButonVent call adds two listeners without replacing earlier ones, hence 2 * 2 = 4.
// HideButtonVent has to remove them all, or old pairs would still fire the next time the button is
// shown.
TEST_F(HudTest, TheVentButtonKeepsEveryPairOfListenersUntilHidden) {
  PlayLevel(1);
  hud->ShowButonVent(nullptr, nullptr);
  hud->ShowButonVent(nullptr, nullptr);
  EXPECT_TRUE(hud->ventButton->gameObject().activeSelf());
  EXPECT_EQ(hud->ventButton->listenerCount(), 4u);
  hud->ventButton->Click();  // no vent or player any more: the listeners skip them
  hud->HideButtonVent();
  EXPECT_FALSE(hud->ventButton->gameObject().activeSelf());
  EXPECT_EQ(hud->ventButton->listenerCount(), 0u);
}

TEST_F(HudTest, TheEndOfTheLevelHidesTheControls) {
  PlayLevel(1);
  Tap("SafeArea/TapToStart");
  LevelManager::Instance->EndLevel(false);
  EXPECT_FALSE(Ui("CanvasControl").activeSelf());
}

}  // namespace
}  // namespace ch::test
