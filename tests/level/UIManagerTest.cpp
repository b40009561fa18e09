// The level's screen as the level drives it: the HUD figures, the start of play and the win
// popup with its bonus bar step.
#include "LevelFixture.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

// The level goes in before the screen is spawned, and one frame runs so that the labels are filled
// before a test reads them. The 3 given to AddLevel() comes back as "03" in the first test.
class LevelScreen : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    level = AddLevel(12, 3);
    ui = SpawnWith<UIManager>("level_hud", Vec3(0.0f));
    Frames(1);
  }
  LevelManager* level = nullptr;
  UIManager* ui = nullptr;
};

TEST_F(LevelScreen, StartsWithTheLevelAndItsCrew) {
  EXPECT_EQ(ui->txtNumVremate->text, "03");
  EXPECT_FLOAT_EQ(ui->taskProcess->value(), 0.0f);
  EXPECT_FALSE(ui->inGameUI->activeSelf());
}

// The -1 row pins how the sign is treated: it stands outside the two digits, giving "-01", where a
// plain %02d would count it in the width and print "-1".
struct HudCase {
  float percent;
  int crew;
  const char* shown;
};

void PrintTo(const HudCase& c, std::ostream* os) { *os << "Crew" << c.crew; }

class HudFigures : public LevelScreen, public ::testing::WithParamInterface<HudCase> {};

TEST_P(HudFigures, CrewmatesLeftReadWithAtLeastTwoDigits) {
  ui->UpdateUIInGame(GetParam().percent, GetParam().crew);
  EXPECT_EQ(ui->txtNumVremate->text, GetParam().shown);
  EXPECT_FLOAT_EQ(ui->taskProcess->value(), GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(Screen, HudFigures,
                         ::testing::Values(HudCase{0.25f, 7, "07"}, HudCase{0.0f, 0, "00"}, HudCase{1.0f, 123, "123"},
                                           HudCase{0.5f, -1, "-01"}),
                         CaseName());

TEST_F(LevelScreen, TheStartShowsTheHudAndRunsTheLevel) {
  ui->StartGame();
  EXPECT_TRUE(ui->inGameUI->activeSelf());
  EXPECT_TRUE(ui->gameStartText->activeSelf());
  EXPECT_EQ(game->gameState, GameState::Running);
}

// Nothing here calls the screen: the level's own calls have to push the figures. No frame runs
// before the checks, so the update must be immediate. One death takes the starting 3 to "02".
TEST_F(LevelScreen, TheLevelReportsToTheHud) {
  level->AddProcessTask(0.4f);
  level->CrewmateDie();
  EXPECT_EQ(ui->txtNumVremate->text, "02");
  EXPECT_FLOAT_EQ(ui->taskProcess->value(), 0.4f);
}

// The bonus is a whole percent and the fill a fraction, so a bonus of 40 steps by 20 to 60 and
// fills the bar to 0.6. From 80 the step reaches 100: the bar and label show it full, but the
// bonus kept for the next level is 0.
struct PopupCase {
  int bonusBefore;
  float filled;
  const char* percentShown;
  int bonusAfter;
  bool full;
};

void PrintTo(const PopupCase& c, std::ostream* os) { *os << "From" << c.bonusBefore; }

class WinPopup : public LevelScreen, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(WinPopup, ShowsThePayAndStepsTheBonusBar) {
  const PopupCase& c = GetParam();
  game->processBonus = c.bonusBefore;
  game->currentMoney = 340;
  level->bonusMoney = 100;
  ui->ShowWinPopup();
  EXPECT_TRUE(ui->winPopup->activeSelf());
  EXPECT_FALSE(ui->inGameUI->activeSelf());
  EXPECT_TRUE(ui->conffeti->activeSelf());
  EXPECT_FALSE(ui->rewardButton->gameObject().activeSelf());
  EXPECT_EQ(ui->moneyReward->text, "500");
  EXPECT_EQ(ui->curentMoney->text, "340");
  EXPECT_EQ(ui->totaMoney, 340);
  // Read before any time has passed, the label still shows the old percentage. The wait after it
  // gives the bar time to reach its new fill.
  EXPECT_EQ(ui->percentText->text, std::to_string(c.bonusBefore) + "%");
  Seconds(0.35f);
  EXPECT_FLOAT_EQ(ui->bonusProcess->fillAmount, c.filled);
  EXPECT_FLOAT_EQ(ui->slideBonus->value(), c.filled);
  EXPECT_EQ(ui->percentText->text, c.percentShown);
  EXPECT_EQ(game->processBonus, c.bonusAfter);
  // The default of -1 tells a key that was never written from a stored 0, which matters in the
  // case that starts at 80.
  EXPECT_EQ(prefs.GetInt("Bonus", -1), c.bonusAfter);
  EXPECT_EQ(ui->claimGacha->gameObject().activeSelf(), c.full);
  EXPECT_EQ(ui->slideBonus->gameObject().activeSelf(), !c.full);
}

INSTANTIATE_TEST_SUITE_P(Screen, WinPopup,
                         ::testing::Values(PopupCase{0, 0.2f, "20%", 20, false}, PopupCase{40, 0.6f, "60%", 60, false},
                                           PopupCase{80, 1.0f, "100%", 0, true}),
                         CaseName());

}  // namespace
}  // namespace ch::test
