// Crewmates: colour and hat, the walk from spot to spot, the work and its share, the kill
// button, the surprise at a body and death.
#include "LevelFixture.h"
#include "level/DieObj.h"

namespace ch::test {
namespace {

// Puts crewmates from the real template on a 30 by 30 floor and checks what they show, what they
// add to the level's books and how the game state changes. A test spawns its spots, walls and
// crewmates first and then calls Begin, which builds the mesh, gives one frame for starting and
// sets the game to Running. From there tests step time with Frames, Seconds or RunUntil and read
// the outcome from the crewmate's own parts, from the level's currentPercentTask and numCrewmate,
// and from game->gameState. The fixture's level counts one crewmate, so a single kill ends it.
class CrewmateFixture : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    SpawnFloor(0, 0, 30, 30);
    level = AddLevel(3, 1);
  }
  // Builds the mesh, starts the crew and lets the level run.
  void Begin() {
    // The mesh is built from what stands in the world now, so floors and walls have to be spawned
    // before Begin.
    Built();
    Frames(1);
    // The level's Start sets the state to Start during the frame above, so Running set any earlier
    // would be overwritten.
    Run();
  }
  // The height of `at` is ignored: the body is laid at floor height, with its DieObj marked
  // active.
  GameObject* ShownBody(Vec3 at) {
    GameObject* body = Spawn("body", Vec3(at.x, kFloor, at.z));
    body->GetComponent<DieObj>()->isActive = true;
    return body;
  }
  // The animator's figure reads 1 while the crewmate is on its way and -1 while it works or idles.
  static float Speed(const Crewmate& c) { return c.mAnimator->GetFloat("Speed"); }

  LevelManager* level = nullptr;
};

// The walk is 8 units long, so half a second in it is still under way; the work canvas marks the
// arrival.
TEST_F(CrewmateFixture, WalksToItsSpotAndWorksThere) {
  TaskObject* spot = SpawnSpot(Vec3(4, 0, 0), 2.0f, 0.3f);
  Crewmate* crewmate = SpawnCrewmate(Vec3(-4, kFloor, 0), {spot});
  Begin();
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(Speed(*crewmate), 1.0f);
  EXPECT_TRUE(crewmate->trail->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return crewmate->canvasTask->activeSelf(); }, 8.0f));
  EXPECT_LE(Distance(crewmate->transform().position(), spot->transform().position()), 0.3f);
  EXPECT_FLOAT_EQ(Speed(*crewmate), -1.0f);
  EXPECT_FALSE(crewmate->trail->activeSelf());
  Seconds(1.0f);
  EXPECT_GT(crewmate->sliderTask->value(), 0.3f);
  // One second into a two second task the slider has moved, but the share is booked when the task
  // ends, so the level's bar is still at 0.
  EXPECT_FLOAT_EQ(level->currentPercentTask, 0.0f);
}

// The crewmate starts on its spot, so the 2 s task is over by 2.5 s. The 5 s that follow have room
// for two more rounds, which would lift the bar from 0.3 to 0.9 if the only task were taken up
// again.
TEST_F(CrewmateFixture, ASingleTaskIsDoneOnceAndTheCrewmateStaysIdle) {
  TaskObject* spot = SpawnSpot(Vec3(1, 0, 0), 2.0f, 0.3f);
  Crewmate* crewmate = SpawnCrewmate(Vec3(1, kFloor, 0), {spot});
  Begin();
  Seconds(2.5f);
  EXPECT_FLOAT_EQ(level->currentPercentTask, 0.3f);
  EXPECT_FALSE(crewmate->canvasTask->activeSelf());
  const Vec3 idle = crewmate->transform().position();
  Seconds(5.0f);
  EXPECT_FLOAT_EQ(level->currentPercentTask, 0.3f) << "never works again";
  EXPECT_FLOAT_EQ(Speed(*crewmate), -1.0f);
  EXPECT_LT(Distance(crewmate->transform().position(), idle), 0.01f);
}

TEST_F(CrewmateFixture, AtItsSpotItStartsNoSecondTask) {
  TaskObject* spot = SpawnSpot(Vec3(1, 0, 0), 3.0f, 0.2f);
  SpawnCrewmate(Vec3(1, kFloor, 0), {spot});
  Begin();
  Seconds(1.0f);
  // The running task holds one tween. A second start at the same spot would show here as two, and
  // later as a bar of 0.4 instead of 0.2.
  EXPECT_EQ(tweens.activeCount(), 1u);
  Seconds(2.5f);
  EXPECT_FLOAT_EQ(level->currentPercentTask, 0.2f);
}

TEST_F(CrewmateFixture, StoppingShortOfItsSpotItDoesNotWork) {
  TaskObject* spot = SpawnSpot(Vec3(6, 0, 0), 1.0f, 0.5f);
  // The wall is centred on the spot and must stand before Begin, so that the mesh leaves the spot
  // out and the path ends beside the wall.
  Spawn("wall", Vec3(6, kFloor + 0.65f, 0))->transform().SetLocalScale(Vec3(3, 1.3f, 3));
  Crewmate* crewmate = SpawnCrewmate(Vec3(-2, kFloor, 0), {spot});
  Begin();
  Seconds(6.0f);
  // The agent has come to rest, yet the trail and the walking figure stay on: coming to a halt is
  // not enough to start the work, the spot has to be near.
  EXPECT_EQ(crewmate->meshAgent->velocity(), Vec3(0.0f));
  EXPECT_TRUE(crewmate->trail->activeSelf());
  EXPECT_FLOAT_EQ(Speed(*crewmate), 1.0f);
  EXPECT_FALSE(crewmate->canvasTask->activeSelf());
  EXPECT_FLOAT_EQ(level->currentPercentTask, 0.0f);
}

TEST_F(CrewmateFixture, TheTaskThatFillsTheBarLosesButTheCrewmateMovesOn) {
  TaskObject* first = SpawnSpot(Vec3(1, 0, 0), 1.0f, 1.0f);
  TaskObject* second = SpawnSpot(Vec3(8, 0, 5), 1.0f, 0.1f);
  Crewmate* crewmate = SpawnCrewmate(Vec3(1, kFloor, 0), {first, second});
  Begin();
  // RunUntil returns in the very frame the state changes, so the next two checks see the new
  // destination before the agent is halted; the halt shows one frame later.
  ASSERT_TRUE(RunUntil([&] { return game->gameState == GameState::GameOver; }, 3.0f));
  EXPECT_EQ(crewmate->CurrentTaskIndex(), 1);
  EXPECT_EQ(crewmate->meshAgent->destination(), second->transform().position());
  Frames(1);
  EXPECT_TRUE(crewmate->meshAgent->isStopped);
  const Vec3 held = crewmate->transform().position();
  Seconds(1.0f);
  EXPECT_LT(Distance(crewmate->transform().position(), held), 0.05f);
}

TEST_F(CrewmateFixture, FindingABodyWhileWorkingAddsNothingAndLoses) {
  Camera* camera = AddCamera(Vec3(0, 5, -5));
  auto* follow = camera->gameObject().AddComponent<CameraControl>();
  follow->height = 4.5f;
  follow->distance = 6.64f;
  follow->angle = 31.5f;
  // The task would end at about 1.5 s, after the body is found at 1 s and before the level
  // hands over to its aftermath scene at about 3 s.
  TaskObject* spot = SpawnSpot(Vec3(1, 0, 0), 1.5f, 0.4f);
  Crewmate* crewmate = SpawnCrewmate(Vec3(1, kFloor, 0), {spot});
  Begin();
  const std::string sceneAtStart = runtime->sceneName();
  Seconds(1.0f);
  ASSERT_TRUE(crewmate->canvasTask->activeSelf());
  // The body lies 0.4 along x and 0.8 along z from the crewmate, under 0.9 units away. The facing
  // check below uses that same offset, and its 0.99 allows about 8 degrees of error.
  ShownBody(Vec3(1.4f, 0, 0.8f));
  Frames(3);
  EXPECT_EQ(game->gameState, GameState::GameOver);
  EXPECT_TRUE(crewmate->canvasScare->gameObject().activeSelf());
  EXPECT_TRUE(crewmate->waterEffect->activeSelf());
  EXPECT_FALSE(crewmate->canvasTask->activeSelf());
  EXPECT_TRUE(crewmate->mAnimator->IsTriggerSet("Surprise"));
  EXPECT_GT(glm::dot(crewmate->transform().forward(), glm::normalize(Vec3(0.4f, 0, 0.8f))), 0.99f) << "faces the body";
  Seconds(0.3f);
  // The camera gets 0.3 s to reach the place that the height and distance set above give for this
  // crewmate.
  EXPECT_LT(Distance(camera->transform().position(), CameraControl::RulePosition(crewmate->transform().position(), 4.5f, 6.64f)), 0.01f);
  Seconds(0.8f);
  // By now about 2.1 s have passed, beyond the task's end at 1.5 s. This has to be an ASSERT,
  // because `level` must not be read once its scene has been left.
  ASSERT_EQ(runtime->sceneName(), sceneAtStart) << "the level is still loaded";
  EXPECT_FLOAT_EQ(level->currentPercentTask, 0.0f) << "the interrupted task adds nothing";
}

TEST_F(CrewmateFixture, TwoCrewmatesNeverShareAColour) {
  // There are exactly as many colours as crewmates, so both draws succeed without a repeat only
  // when a drawn colour leaves the pool.
  level->colorCrewmates = {{1, 0, 0, 1}, {0, 0, 1, 1}};
  TaskObject* spot = SpawnSpot(Vec3(1, 0, 0), 3.0f, 0.1f);
  Crewmate* a = SpawnCrewmate(Vec3(-3, kFloor, 0), {spot});
  Crewmate* b = SpawnCrewmate(Vec3(3, kFloor, 0), {spot});
  Begin();
  EXPECT_FALSE(a->color == b->color);
  for (Crewmate* c : {a, b}) {
    EXPECT_EQ(c->bodyRender->sharedMaterials()[0]->GetColor("_Color"), c->color);
    EXPECT_EQ(c->bodyRender->sharedMaterials()[1]->GetColor("_Color"), Color::White()) << "only the first is tinted";
    EXPECT_EQ(c->backPack->sharedMaterial()->GetColor("_Color"), c->color);
  }
  // The stored material must stay white: the tint belongs on each renderer's own copy, or it would
  // spread to whatever else uses the asset.
  EXPECT_EQ(AssetStore::Get().Find<Material>("crew_color")->GetColor("_Color"), Color::White());
  EXPECT_TRUE(level->colorCrewmates.empty());
}

TEST_F(CrewmateFixture, WearsOneRandomHat) {
  TaskObject* spot = SpawnSpot(Vec3(1, 0, 0), 3.0f, 0.1f);
  Crewmate* crewmate = SpawnCrewmate(Vec3(-3, kFloor, 0), {spot});
  Begin();
  int shown = 0;
  for (const Ref<GameObject>& hat : crewmate->listHats) shown += hat->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);
}

// One case leaves out one piece of content; `warning` is the text the log must then contain.
struct MissingCase {
  const char* label;
  bool noSpot;
  bool noHats;
  const char* warning;
};

class MissingContent : public CrewmateFixture, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingContent, PlaysOnWithOneWarning) {
  const MissingCase& c = GetParam();
  std::vector<TaskObject*> spots;
  if (!c.noSpot) spots.push_back(SpawnSpot(Vec3(1, 0, 0), 1.0f, 0.1f));
  Crewmate* crewmate = SpawnCrewmate(Vec3(-3, kFloor, 0), spots);
  // The hats are cleared before Begin, so the crewmate already starts without them.
  if (c.noHats) crewmate->listHats.clear();
  ::testing::internal::CaptureStderr();
  Begin();
  Seconds(1.0f);
  std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find(c.warning), std::string::npos) << log;
  // Equal first and last positions mean the word occurs at most once; the check above has made
  // sure that the expected text is there.
  EXPECT_EQ(log.find("warning"), log.rfind("warning")) << log;
  EXPECT_TRUE(crewmate->IsActivated());
  crewmate->Die();
  EXPECT_EQ(game->gameState, GameState::GameOver) << "still a crewmate that can be killed";
}

INSTANTIATE_TEST_SUITE_P(Crewmate, MissingContent,
                         ::testing::Values(MissingCase{"NoTaskSpot", true, false, "has no task spot"},
                                           MissingCase{"NoHatModel", false, true, "has no hat model"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(CrewmateFixture, DeathLeavesABodyInItsColour) {
  TaskObject* spot = SpawnSpot(Vec3(1, 0, 0), 30.0f, 0.1f);
  Crewmate* crewmate = SpawnCrewmate(Vec3(-3, kFloor, 2), {spot});
  // Nothing has started yet, so this call must change nothing; the death that counts comes after
  // Begin.
  crewmate->Die();
  EXPECT_TRUE(crewmate->gameObject().activeSelf()) << "a crewmate that never ran cannot die";
  Begin();
  Seconds(0.5f);
  const Vec3 at = crewmate->transform().position();
  DieObj* body = crewmate->dieObj.get();
  // Counts the material copies the body's two renderers hold before the death. An unchanged sum
  // afterwards shows that dying makes no new ones.
  const std::size_t copiesAtStart = body->bodyRender->ownedCopies() + body->bodyRender_1->ownedCopies();
  crewmate->Die();
  EXPECT_EQ(body->bodyRender->ownedCopies() + body->bodyRender_1->ownedCopies(), copiesAtStart)
      << "the body was coloured at the start, not at the death";
  for (Renderer* part : {body->bodyRender.get(), body->bodyRender_1.get(), body->backPack.get(), body->backPack_1.get()})
    EXPECT_EQ(part->sharedMaterial()->GetColor(Material::kColor), crewmate->color) << part->gameObject().name;
  EXPECT_FALSE(crewmate->gameObject().activeSelf());
  EXPECT_TRUE(body->gameObject().activeSelf());
  EXPECT_EQ(body->transform().position(), at);
  EXPECT_EQ(body->color, crewmate->color);
  EXPECT_EQ(level->numCrewmate, 0);
  crewmate->Die();
  // The first death took the count from 1 to 0; a second one that counted would make it -1.
  EXPECT_EQ(level->numCrewmate, 0) << "a dead crewmate dies once";
}

TEST_F(CrewmateFixture, TheKillButtonNamesTheCrewmateUntilThePlayerLeaves) {
  // The player is spawned by hand because SpawnRoom would bring a second floor and a second level
  // manager. The 30 s task keeps the crewmate at its spot, 2 units away, for the whole test.
  Player* player = SpawnWith<Player>("player", Vec3(0, kFloor, 0));
  joystick = runtime->CreateObject("Joystick")->AddComponent<Joystick>();
  player->joystick = joystick;
  TaskObject* spot = SpawnSpot(Vec3(2, 0, 0), 30.0f, 0.1f);
  Crewmate* crewmate = SpawnCrewmate(Vec3(2, kFloor, 0), {spot});
  Begin();
  Frames(2);
  ASSERT_TRUE(crewmate->buttonKill->OnClick);
  EXPECT_TRUE(crewmate->canvasHUD->gameObject().activeSelf());
  EXPECT_FALSE(crewmate->canvasScare->gameObject().activeSelf());
  // Now 10 units from the crewmate, the player is out of reach.
  player->transform().SetPosition(Vec3(12, kFloor, 0));
  Frames(2);
  EXPECT_FALSE(crewmate->buttonKill->OnClick);
  EXPECT_FALSE(crewmate->canvasHUD->gameObject().activeSelf());
  // With the handler cleared, a late click must not give the player a target.
  crewmate->buttonKill->ClickKill();
  EXPECT_FALSE(player->target);
}

}  // namespace
}  // namespace ch::test
