/*
 * Plays levels to a win and checks the popup that follows: the payout and its count-up, the bonus
 * bar, the claim of a full bar and the move to the next level. Tests set values such as the bonus
 * progress first, then WinLevel ends the level and leaves the popup open, and from there they tap
 * buttons or call the HUD directly. The content folder starts with no scenes, so a test writes the
 * following level's scene before it lets the scene change.
 */
#include <cmath>
#include <string>

#include "GameUiFixture.h"
#include "ui/DiamondFly.h"
#include "ui/EffectDiamond.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

constexpr const char* kPopup = "WinPopup/Panel/";

class WinPopupTest : public GameUiFixture {
 protected:
  // Plays the level to its win and runs until the popup is open and its bar has filled.
  void WinLevel(int level, int bonusMoney = 100) {
    PlayLevel(level, bonusMoney);
    Tap("SafeArea/TapToStart");
    LevelManager::Instance->EndLevel(true);
    Seconds(LevelManager::kEndDelay + 0.5f);
  }
  // Wins level 5 with the bonus bar at `processBonus`, a cap the one candidate for a new bonus
  // item, and level 6 ready to follow.
  void WinWithBonusBarAt(int processBonus) {
    // With a single candidate in the list the choice of a new item has one possible outcome, so
    // tests can name it.
    game->listHat.data.push_back(std::make_shared<ItemData>(ItemData{1, "Cap", false, 100, 1, 0}));
    game->currentItemBonus = "Old";
    game->processBonus = processBonus;
    WinLevel(5);
    content.WriteLevel(6);
  }
  std::string Shown(const std::string& label) const { return UiPart<Text>(kPopup + label).text; }
  // Icons that went out since the last call: each has ended its flight.
  int NewArrivals() {
    // Compares each icon with its state at the previous call, so the first call after the button
    // press only records which icons are in flight and counts none.
    int arrived = 0;
    for (std::size_t i = 0; i < hud->effectDiamon->arrayDiamond.size(); ++i) {
      const bool flying = hud->effectDiamon->arrayDiamond[i]->gameObject().activeSelf();
      if (flying_[i] && !flying) ++arrived;
      flying_[i] = flying;
    }
    return arrived;
  }

 private:
  bool flying_[UIManager::kCountSteps] = {};
};

// A bonus of 100 pays 500. The money is added and stored at the press, while the label lags
// behind: 1016 after one icon, 1080 after five, then straight to 1500 with the sixth.
TEST_F(WinPopupTest, PaysFiveTimesTheBonusAndCountsItUpInSixStepsThenLeavesHalfASecondLater) {
  game->currentMoney = 1000;
  WinLevel(3, 100);
  EXPECT_TRUE(hud->winPopup->activeSelf());
  EXPECT_FALSE(hud->inGameUI->activeSelf());
  EXPECT_EQ(Shown("Reward/Value"), "500");
  EXPECT_EQ(Shown("Money/Value"), "1000");
  content.WriteLevel(4);

  Tap(std::string(kPopup) + "NextButton");
  EXPECT_EQ(game->currentMoney, 1500);
  EXPECT_EQ(prefs.GetInt("Money"), 1500);
  EXPECT_EQ(prefs.unflushedWrites(), 0);
  int arrivals = NewArrivals();
  while (arrivals < 6) {
    // Ends the test if an icon never lands, since the loop would otherwise run forever.
    ASSERT_LT(Time::time(), 10.0f) << "the icons never all arrived";
    Frame();
    arrivals += NewArrivals();
    if (arrivals < 6) {
      EXPECT_EQ(Shown("Money/Value"), std::to_string(1000 + 16 * arrivals));
    }
  }
  EXPECT_EQ(Shown("Money/Value"), "1500");
  const float sixthArrival = Time::time();
  while (runtime->sceneName() == "Level_3") Frame();
  EXPECT_EQ(runtime->sceneName(), "Level_4");
  // The change of scene is only noticed between frames, hence a tolerance of one and a half
  // frames.
  EXPECT_NEAR(Time::time() - sixthArrival, 0.5f, 1.5f * kFrame);
}

TEST_F(WinPopupTest, ASecondPressOfTheNextButtonPaysNothing) {
  game->currentMoney = 0;
  WinLevel(3, 60);
  Tap(std::string(kPopup) + "NextButton");
  Tap(std::string(kPopup) + "NextButton");
  // Calls the handler without going through the button, so the handler itself must refuse a second
  // payout: 60 pays 300 once.
  hud->OnClickNextLevel();
  EXPECT_EQ(game->currentMoney, 300);
}

struct BonusStep {
  int before;
  std::string percentShown;
  float fill;
  bool claimShown;
  int after;
};

void PrintTo(const BonusStep& c, std::ostream* os) { *os << "From" << c.before; }

class BonusBarTest : public WinPopupTest, public ::testing::WithParamInterface<BonusStep> {};

TEST_P(BonusBarTest, MovesOnByOneStepAndOffersTheItemWhenFull) {
  const BonusStep& step = GetParam();
  // Set before the win, because winning moves the bar on from this value.
  game->processBonus = step.before;
  WinLevel(5);
  EXPECT_EQ(Shown("Bonus/PercentText"), step.percentShown);
  EXPECT_FLOAT_EQ(hud->bonusProcess->fillAmount, step.fill);
  EXPECT_FLOAT_EQ(hud->slideBonus->value(), step.fill);
  EXPECT_EQ(hud->claimGacha->gameObject().activeSelf(), step.claimShown);
  EXPECT_EQ(hud->slideBonus->gameObject().activeSelf(), !step.claimShown);
  EXPECT_EQ(game->processBonus, step.after);
  EXPECT_EQ(prefs.GetInt("Bonus"), step.after);
}

// From 80 the bar shows 100% and the claim button replaces it, yet the stored progress is already
// back to 0.
INSTANTIATE_TEST_SUITE_P(Steps, BonusBarTest,
                         ::testing::Values(BonusStep{0, "20%", 0.2f, false, 20},
                                           BonusStep{40, "60%", 0.6f, false, 60},
                                           BonusStep{80, "100%", 1.0f, true, 0}),
                         CaseName());

// While the bar moves the label reads whole percent only, rising, between the two stored values.
TEST_F(WinPopupTest, TheBarLabelReadsWholePercentWhileItFills) {
  game->processBonus = 40;
  PlayLevel(5);
  Tap("SafeArea/TapToStart");
  LevelManager::Instance->EndLevel(true);
  // Stops half a second earlier than WinLevel does, so the fill can still be watched.
  Seconds(LevelManager::kEndDelay);
  int last = 40, seen = 0;
  // The stored progress stays at 40 until the fill ends, which makes its change the signal to
  // stop.
  while (!hud->winPopup->activeSelf() || game->processBonus == 40) {
    Frame();
    const std::string shown = Shown("Bonus/PercentText");
    if (!hud->winPopup->activeSelf() || game->processBonus != 40) continue;
    // Checked before the conversion, because stoi would read 43.7 as 43 and hide the fraction.
    ASSERT_EQ(shown.find('.'), std::string::npos) << shown;
    const int percent = std::stoi(shown);
    EXPECT_GE(percent, last);
    EXPECT_LE(percent, 60);
    last = percent;
    ++seen;
  }
  EXPECT_GT(seen, 5) << "the fill is seen frame by frame";
  EXPECT_EQ(Shown("Bonus/PercentText"), "60%");
  EXPECT_EQ(Shown("Heading"), "Victory");
  EXPECT_EQ(Shown("Unlocks"), "Fill the bar to unlock a new item");
}

// The win alone leaves the old item in place; the new one is chosen in ChangeScene.
TEST_F(WinPopupTest, AFullBarChoosesANewBonusItemWhenTheLevelIsLeft) {
  WinWithBonusBarAt(80);
  EXPECT_EQ(game->currentItemBonus, "Old");
  hud->ChangeScene();
  EXPECT_EQ(game->currentItemBonus, "Cap");
  EXPECT_EQ(game->currentTypeItem, TypeItem::Hat);
}

TEST_F(WinPopupTest, ABarThatIsNotFullKeepsTheBonusItem) {
  WinWithBonusBarAt(20);
  hud->ChangeScene();
  EXPECT_EQ(game->currentItemBonus, "Old");
}

TEST_F(WinPopupTest, WinningTheLastLevelLeavesForTheFirst) {
  WinLevel(40);
  // The win already counts on to 41, and ChangeScene turns that into 1.
  EXPECT_EQ(game->currentLevel, 41);
  content.WriteLevel(1);
  hud->ChangeScene();
  EXPECT_EQ(game->currentLevel, 1);
  Frame();
  EXPECT_EQ(runtime->sceneName(), "Level_1");
}

TEST_F(WinPopupTest, ClaimingTheFullBarShowsTheItemWithTurningLight) {
  game->processBonus = 80;
  WinLevel(5);
  Tap(std::string(kPopup) + "Bonus/ClaimGacha");
  ASSERT_EQ(ads.shows, 1);
  // The panel opens after the ad reports its reward.
  ads.SendRewarded();
  Frame();
  EXPECT_TRUE(hud->gachaPanel->activeSelf());
  EXPECT_FALSE(hud->claimGacha->gameObject().activeSelf());
  Seconds(2.0f);
  // The w of a rotation is the cosine of half its angle, so 0.5 gives 60 degrees, doubled to 120.
  // The absolute value is needed because a rotation and its negated quaternion are the same turn.
  const float turned = 2.0f * Degrees(std::acos(std::abs(hud->lightGacha->transform().rotation().w)));
  EXPECT_GT(turned, 90.0f) << "a turn towards 360 degrees must not be taken as no turn";
}

}  // namespace
}  // namespace ch::test
