// The level's books: the one end of a level, what a win stores, the aftermath scene of a loss,
// the rating prompt, the sound switch and the colour pool.
#include <set>
#include <tuple>

#include "LevelFixture.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

using Event = RecordingAnalytics::Event;

// Checks how a LevelManager ends its level and what follows. LevelBooks sets up a running level 5
// with one crewmate, and tests end it through CrewmateDie, AddProcessTask or EndLevel. The first
// end fixes the result and stores a win at once, while the report, the aftermath scene and the
// rating prompt come two seconds later, which is why many tests wait 2.1 s. Tests of the start
// itself or of the colour pool build on LevelFixture directly and add their own level.
class LevelBooks : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    // A bare object without components, so its name is what marks it as the controls.
    controls = runtime->CreateObject("CanvasControl");
    level = AddLevel(5, 1);
    game->currentLevel = 5;
    // This frame runs the level's Start, which sets the state to Start; Run has to come after it.
    Frames(1);
    Run();
  }
  bool Over() const { return game->gameState == GameState::GameOver; }

  LevelManager* level = nullptr;
  GameObject* controls = nullptr;
};

// Both ends happen within one frame; `won` is the result that the earlier of the two must give.
struct SameFrameCase {
  const char* label;
  bool killFirst;
  bool won;
};

class SameFrameEnd : public LevelBooks, public ::testing::WithParamInterface<SameFrameCase> {};

TEST_P(SameFrameEnd, TheFirstEndDecides) {
  const SameFrameCase& c = GetParam();
  if (c.killFirst) level->CrewmateDie();
  // A share of 1 fills the bar and loses by itself, just as the one kill wins by itself, so the
  // order of the calls is all that differs.
  level->AddProcessTask(1.0f);
  if (!c.killFirst) level->CrewmateDie();
  EXPECT_EQ(game->currentLevel, c.won ? 6 : 5);
  // A loss writes nothing, so the read falls back to its default of 0.
  EXPECT_EQ(prefs.GetInt("Level", 0), c.won ? 6 : 0);
  Seconds(2.1f);
  const std::vector<Event> expected{Event{c.won ? "Level_Win" : "Level_Lose", "Level", "5"}};
  EXPECT_EQ(analytics.events(), expected);
  EXPECT_EQ(runtime->sceneName(), c.won ? "" : "ReportScene");
}

INSTANTIATE_TEST_SUITE_P(Level, SameFrameEnd,
                         ::testing::Values(SameFrameCase{"KillThenFullBar", true, true},
                                           SameFrameCase{"FullBarThenKill", false, false}),
                         [](const auto& info) { return std::string(info.param.label); });

// The kill still takes the count from 1 to 0, which would win a running level, but the loss stands
// and no progress is stored.
TEST_F(LevelBooks, AKillAfterALossCountsButDoesNotWin) {
  level->EndLevel(false);
  level->CrewmateDie();
  EXPECT_EQ(level->numCrewmate, 0);
  EXPECT_EQ(game->currentLevel, 5);
  EXPECT_FALSE(prefs.HasKey("Level"));
}

TEST_F(LevelBooks, ProgressAfterAWinMovesTheBarButDoesNotLose) {
  level->CrewmateDie();
  level->AddProcessTask(1.5f);
  // The bar is not capped at 1. The wait that follows would bring out a second report if the full
  // bar had also ended the level.
  EXPECT_FLOAT_EQ(level->currentPercentTask, 1.5f);
  Seconds(2.1f);
  const std::vector<Event> expected{Event{"Level_Win", "Level", "5"}};
  EXPECT_EQ(analytics.events(), expected);
}

TEST_F(LevelBooks, EndingFreezesPlayAndHidesTheControls) {
  level->EndLevel(true);
  EXPECT_TRUE(Over());
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_TRUE(analytics.events().empty()) << "reported two seconds later";
}

TEST_F(LevelBooks, ALevelWithoutControlsStillEnds) {
  runtime->Destroy(controls);
  // A frame passes between the removal and the end, so the level ends with the controls gone.
  Frames(1);
  level->EndLevel(true);
  EXPECT_TRUE(Over());
  EXPECT_EQ(game->currentLevel, 6);
}

struct LossCase {
  const char* label;
  float lateShare;  // tasks finished by others within the two seconds
  const char* scene;
};

class LossAftermath : public LevelBooks, public ::testing::WithParamInterface<LossCase> {};

// The bar stands at 0.5 when the level is lost. The late share arrives at 1.5 s and the scene is
// chosen at 2 s: 0.5 + 0 leads to EjectScene, 0.5 + 0.5 fills the bar and leads to ReportScene.
TEST_P(LossAftermath, TheBarAtTheMomentOfShowingDecides) {
  level->AddProcessTask(0.5f);
  level->EndLevel(false);
  Seconds(1.5f);
  level->AddProcessTask(GetParam().lateShare);
  Seconds(0.6f);
  EXPECT_EQ(runtime->sceneName(), GetParam().scene);
  // The level went with its scene, so `level` must not be used from here on.
  EXPECT_EQ(LevelManager::Instance.get(), nullptr) << "the level scene was left";
}

INSTANTIATE_TEST_SUITE_P(Level, LossAftermath,
                         ::testing::Values(LossCase{"BodyFound", 0.0f, "EjectScene"},
                                           LossCase{"BodyFoundThenBarFilled", 0.5f, "ReportScene"}),
                         [](const auto& info) { return std::string(info.param.label); });

struct BarCase {
  const char* label;
  std::vector<float> shares;
  bool lost;
};

class TaskBar : public LevelBooks, public ::testing::WithParamInterface<BarCase> {};

// 0.75 and 0.25 are exact as floats, so their sum is exactly 1 and tests the bound itself; 0.5 +
// 0.49 stays below it and 0.6 + 0.6 passes it.
TEST_P(TaskBar, LosesOnceTheSumReachesOne) {
  for (float share : GetParam().shares) level->AddProcessTask(share);
  EXPECT_EQ(Over(), GetParam().lost);
}

INSTANTIATE_TEST_SUITE_P(Level, TaskBar,
                         ::testing::Values(BarCase{"ExactlyOne", {0.75f, 0.25f}, true},
                                           BarCase{"JustBelow", {0.5f, 0.49f}, false},
                                           BarCase{"Above", {0.6f, 0.6f}, true}),
                         [](const auto& info) { return std::string(info.param.label); });

// There is no crewmate to count down from, yet the report must still win.
TEST_F(LevelBooks, ALevelStartingWithNoCrewWinsAtTheFirstKillReport) {
  level->numCrewmate = 0;
  level->CrewmateDie();
  EXPECT_EQ(game->currentLevel, 6);
}

TEST_F(LevelBooks, WinningLevelFortyStoresFortyOne) {
  level->level = 40;
  game->currentLevel = 40;
  level->CrewmateDie();
  // The stored number goes one past the last of the forty levels and is not held at 40.
  EXPECT_EQ(prefs.GetInt("Level", 0), 41);
  // The win must be flushed as part of the ending, not left waiting for a later write.
  EXPECT_EQ(prefs.unflushedWrites(), 0);
}

TEST_F(LevelBooks, TheEndIsLogged) {
  ::testing::internal::CaptureStderr();
  level->AddProcessTask(0.3f);
  level->EndLevel(false);
  std::string log = ::testing::internal::GetCapturedStderr();
  // The bar is at 0.3, so a full bar cannot be the cause and the log names the body.
  EXPECT_NE(log.find("level 5 lost (body)"), std::string::npos) << log;
}

struct RatingCase {
  int level;
  bool rated;
  bool shown;
};

class RatingPrompt : public LevelBooks, public ::testing::WithParamInterface<RatingCase> {};

// The popup is a hidden child of Rate. It must still be hidden at 1.9 s and is judged at 2.1 s,
// which brackets the two second delay.
TEST_P(RatingPrompt, ComesAfterMultiplesOfEightUntilRated) {
  GameObject* rate = runtime->CreateObject("Rate");
  GameObject* popup = runtime->CreateObject("Popup", &rate->transform());
  popup->SetActive(false);
  if (GetParam().rated) prefs.SetString("Rated", "Rated");
  level->level = GetParam().level;
  level->CrewmateDie();
  Seconds(1.9f);
  EXPECT_FALSE(popup->activeSelf());
  Seconds(0.2f);
  EXPECT_EQ(popup->activeSelf(), GetParam().shown);
  EXPECT_EQ(analytics.events().size(), 1u) << "the win is reported either way";
}

// 8 and 16 are multiples of eight and show the prompt, 9 is not; 40 is one too, but a stored
// rating keeps the prompt away.
INSTANTIATE_TEST_SUITE_P(Level, RatingPrompt,
                         ::testing::Values(RatingCase{8, false, true}, RatingCase{9, false, false},
                                           RatingCase{8, true, false}, RatingCase{16, false, true},
                                           RatingCase{40, true, false}),
                         [](const auto& info) {
                           // Level 8 is listed twice, and gtest needs distinct names, so the rated
                           // case gets a suffix.
                           return "Level" + std::to_string(info.param.level) + (info.param.rated ? "Rated" : "");
                         });

// The sound setting: 1 is sound on; absent or 0 is off.
class SoundAtStart : public LevelFixture, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(SoundAtStart, TheListenerFollowsMute) {
  auto [mute, on] = GetParam();
  // A negative value stands for a setting that was never stored.
  if (mute >= 0) prefs.SetInt("Mute", mute);
  AddCamera(Vec3(0.0f));
  AddLevel(1);
  // The setting takes effect when the level starts, so the listener is read after one frame.
  Frames(1);
  EXPECT_EQ(AudioListener::on(), on);
  EXPECT_EQ(game->gameState, GameState::Start);
}

// A minus sign is not allowed in a gtest case name, so the name made from -1 goes through Tidy.
INSTANTIATE_TEST_SUITE_P(Level, SoundAtStart,
                         ::testing::Values(std::make_tuple(-1, false), std::make_tuple(0, false),
                                           std::make_tuple(1, true)),
                         [](const auto& info) { return CaseName::Tidy("Stored_" + std::to_string(std::get<0>(info.param))); });

TEST_F(LevelFixture, TheLevelSetsTheCameraView) {
  Camera* camera = AddCamera(Vec3(0.0f));
  AddLevel(1);
  // No frame has run since AddLevel, so the view is set as soon as the manager is added. The
  // camera has to exist before that.
  EXPECT_FLOAT_EQ(camera->fieldOfView, 65.0f);
}

TEST_F(LevelFixture, ASecondLevelManagerLeavesTheFirst) {
  LevelManager* first = AddLevel(1);
  // The second manager is gone after the next frame, so its pointer is not kept.
  AddLevel(2);
  Frames(1);
  EXPECT_EQ(LevelManager::Instance.get(), first);
  EXPECT_EQ(runtime->FindAll<LevelManager>().size(), 1u);
}

TEST_F(LevelFixture, ColoursAreHandedOutOnce) {
  std::vector<Color> pool{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}};
  LevelManager* level = AddLevel(3, 5, pool);
  std::set<std::tuple<float, float, float>> seen;
  for (std::size_t i = 0; i < pool.size(); ++i) {
    Color c = level->GetRandomColor();
    seen.insert({c.r, c.g, c.b});
  }
  // Five draws from five colours give five different ones only if none is handed out twice.
  EXPECT_EQ(seen.size(), pool.size());
  EXPECT_TRUE(level->colorCrewmates.empty());
}

TEST_F(LevelFixture, AnEmptyPoolGivesWhiteWithOneWarning) {
  LevelManager* level = AddLevel(7, 2, {});
  ::testing::internal::CaptureStderr();
  Color first = level->GetRandomColor();
  Color second = level->GetRandomColor();
  std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(first, Color::White());
  EXPECT_EQ(second, Color::White());
  EXPECT_NE(log.find("level 7"), std::string::npos) << log;
  // Two draws from the empty pool may log one warning between them: the first and the last place
  // of the word must be the same.
  EXPECT_EQ(log.find("warning"), log.rfind("warning")) << log;
}

}  // namespace
}  // namespace ch::test
