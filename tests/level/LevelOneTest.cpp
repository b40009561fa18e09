// The sample level played through its real scene: the start button, a scripted hunt through the
// joystick and the kill buttons, and the win.
#include <set>
#include <tuple>

#include "LevelFixture.h"

namespace ch::test {
namespace {

class LevelOne : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    errorsBefore = Log::errorCount();
    ASSERT_TRUE(runtime->LoadSceneNow("Level_1"));
    Frames(2);
    player = runtime->FindAll<Player>().front();
    crew = runtime->FindAll<Crewmate>();
  }
  void PressStart() {
    auto* start = runtime->Find("TapToStart")->GetComponent<RectTransform>();
    TapScreen(UiLayout::ScreenCenter(*start));
  }
  // The joystick towards the crewmate, through the doorway when it is in the other room, until
  // its kill button is armed; then a tap on the button. True once it is dead.
  bool Hunt(Crewmate& prey) {
    constexpr float kDoorX = 7.0f;
    for (float s = 0; s < 30.0f && !prey.buttonKill->OnClick; s += kFrame) {
      Vec3 at = player->transform().position();
      Vec3 goal = prey.transform().position();
      float side = at.x < kDoorX ? -1.0f : 1.0f;
      if ((goal.x - kDoorX) * side < 0)
        goal = std::abs(at.x - kDoorX) > 1.0f ? Vec3(kDoorX + side, 0, 0) : Vec3(kDoorX - 2 * side, 0, 0);
      Vec2 way(goal.x - at.x, goal.z - at.z);
      Hold(glm::normalize(way));
      Frames(1);
    }
    Release();
    Frames(1);
    Tap(prey.buttonKill->transform().position());
    return RunUntil([&] { return !prey.IsActivated(); }, 5.0f);
  }

  int errorsBefore = 0;
  Player* player = nullptr;
  std::vector<Crewmate*> crew;
};

TEST_F(LevelOne, StartsWithItsCrewWaiting) {
  EXPECT_EQ(LevelManager::Instance->level, 1);
  EXPECT_EQ(LevelManager::Instance->numCrewmate, static_cast<int>(crew.size()));
  EXPECT_EQ(game->gameState, GameState::Start);
  std::set<std::tuple<float, float, float>> colours;
  for (Crewmate* c : crew) colours.insert({c->color.r, c->color.g, c->color.b});
  EXPECT_EQ(colours.size(), crew.size());
  Seconds(1.0f);
  for (Crewmate* c : crew) EXPECT_EQ(c->meshAgent->velocity(), Vec3(0.0f)) << "nobody walks before the start";
  EXPECT_EQ(Log::errorCount(), errorsBefore);
}

TEST_F(LevelOne, TheStartButtonLetsTheCrewWalk) {
  PressStart();
  EXPECT_EQ(game->gameState, GameState::Running);
  EXPECT_TRUE(runtime->Find("InGameUI") != nullptr);
  EXPECT_EQ(runtime->Find("TapToStart"), nullptr) << "the start control is gone";
  Seconds(1.0f);
  for (Crewmate* c : crew) EXPECT_GT(Magnitude(c->meshAgent->velocity()), 0.0f);
  EXPECT_EQ(Log::errorCount(), errorsBefore);
}

TEST_F(LevelOne, HuntingDownTheCrewWinsIt) {
  PressStart();
  ::testing::internal::CaptureStderr();
  for (Crewmate* prey : crew) ASSERT_TRUE(Hunt(*prey)) << prey->gameObject().name;
  Frames(1);
  std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("level 1 won"), std::string::npos) << log;
  EXPECT_EQ(prefs.GetInt("Level", 0), 2);
  EXPECT_EQ(game->gameState, GameState::GameOver);
  Seconds(2.1f);
  const std::vector<RecordingAnalytics::Event> expected{{"Level_Win", "Level", "1"}};
  EXPECT_EQ(analytics.events(), expected);
  EXPECT_NE(runtime->Find("WinPopup"), nullptr);
  EXPECT_EQ(Log::errorCount(), errorsBefore);
}

}  // namespace
}  // namespace ch::test
