// What a new player is shown: the hand on the joystick, then on the first kill button, once per
// install; the objective that fades once read.
#include "level/LevelSceneFixture.h"
#include "platform/prefs.h"
#include "progress/Constant.h"

namespace ch::test {
namespace {

class Onboarding : public LevelSceneFixture {
 protected:
  // Level 1 running with the player's controls untouched.
  void Begin() {
    ASSERT_TRUE(Load(1)) << loadLog;
    Frames(2);
    UIManager::Instance->StartGame();
    hand = &runtime->Find("LevelUI")->transform().Find("Hand")->gameObject();
  }
  void Seconds(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) runtime->RunFrame(kFrame);
  }
  GameObject* objective() const { return &runtime->Find("LevelUI")->transform().Find("SafeArea/GameStartText")->gameObject(); }

  GameObject* hand = nullptr;
};

TEST_F(Onboarding, TheHandShowsTheJoystickUntilTheFirstKillAndIsStoredAsDone) {
  Begin();
  Seconds(0.5f);
  EXPECT_TRUE(hand->activeSelf());
  Crew().front()->Die();
  Seconds(0.2f);
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_EQ(Prefs::Get().GetInt(Constant::KEY_ONBOARDED, 0), 1);
}

TEST_F(Onboarding, IsNotShownAgainOnceDone) {
  Prefs::Get().SetInt(Constant::KEY_ONBOARDED, 1);
  Begin();
  Seconds(1.0f);
  EXPECT_FALSE(hand->activeSelf());
}

TEST_F(Onboarding, TheObjectiveFadesAfterThreeSeconds) {
  Begin();
  Seconds(2.5f);
  ASSERT_TRUE(objective()->activeSelf());
  Seconds(1.5f);
  EXPECT_FALSE(objective()->activeSelf());
}

}  // namespace
}  // namespace ch::test
