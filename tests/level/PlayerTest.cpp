// The player: walking and stopping, footsteps, the kill and its timing, the sweep, vents,
// the frozen end of a level and the equipped look.
#include <algorithm>
#include <cmath>

#include "LevelFixture.h"
#include "level/Body.h"
#include "level/DieObj.h"
#include "level/Door.h"
#include "level/Vent.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

// Drives a player in a small spawned room through the joystick, the kill and broom buttons and
// direct calls, then reads the outcome from its components, the level's count and the recorded
// audio. Most tests call Begin first, which spawns the room and starts the game, then add
// crewmates, bodies or walls and run a few frames so the radar can arm the buttons. Timed actions
// are measured in simulated time, with tolerances that allow for the frame step. Triggers counts
// how often an animator trigger was set, from the animator's recorded history.
int Triggers(const Animator& animator, const std::string& name) {
  auto history = animator.history();
  return static_cast<int>(std::count_if(history.begin(), history.end(), [&](const AnimatorRecord& r) {
    return r.change == AnimatorChange::SetTrigger && r.name == name;
  }));
}

class PlayerFixture : public LevelFixture {
 protected:
  // The frame before Run lets the room's objects start while the game is still waiting; the one
  // after lets them see the running state. Despite the name of the setting, the footstep tests
  // count sounds with it at 1.
  void Begin(int levelNumber = 1) {
    prefs.SetInt("Mute", 1);
    player = SpawnRoom(levelNumber);
    Frames(1);
    Run();
    Frames(1);
  }
  // A crewmate working at its own spot for a long time, so that it stays put.
  Crewmate* StandingCrewmate(Vec3 at) {
    // The spot lies where the crewmate stands, so there is no walk to it, and its 100 seconds of
    // work outlast the tests here.
    TaskObject* spot = SpawnSpot(at, 100.0f, 0.01f);
    Crewmate* crewmate = SpawnCrewmate(Vec3(at.x, kFloor, at.z), {spot});
    return crewmate;
  }
  GameObject* ShownBody(Vec3 at) {
    GameObject* body = Spawn("body", Vec3(at.x, kFloor, at.z));
    // Marks the body as lying in view from the start; a crewmate's own body waits with this flag
    // off.
    body->GetComponent<DieObj>()->isActive = true;
    return body;
  }
  float Speed() const { return player->bodyAniamtor->GetFloat("Speed"); }
  Vec3 At() const { return player->transform().position(); }

  Player* player = nullptr;
};

// The joystick steered by the pointer, as a finger would: down, dragged a full knob to the right,
// held, then lifted.
TEST_F(PlayerFixture, ReleasingTheJoystickStopsAtOnce) {
  Begin();
  // Press and drag fall in separate input frames, so the press fixes the centre and the drag of
  // one knob radius gives full deflection.
  input.Press(Vec2(360, 300));
  input.NextFrame();
  input.MoveTo(Vec2(360 + joystick->knobRadius, 300));
  input.NextFrame();
  Seconds(0.5f);
  // Full deflection walks 5 units a second, about 2.5 in this half second, so 1.5 leaves room for
  // the start.
  ASSERT_GT(At().x, 1.5f);
  EXPECT_TRUE(player->trail->activeSelf());
  input.Release();
  input.NextFrame();
  Frames(1);
  EXPECT_FLOAT_EQ(Speed(), -1.0f);
  EXPECT_FALSE(player->trail->activeSelf());
  EXPECT_EQ(player->mRigidbody->velocity(), Vec3(0.0f));
  // The first step sounded half a second ago. With a pause of three seconds between steps, a new
  // sound on the next frame shows that stopping resets the step timer.
  std::size_t before = audio.playCount();
  Hold(Vec2(0, 1));
  Frames(1);
  EXPECT_EQ(audio.playCount(), before + 1) << "the next walk's first step sounds at once";
}

TEST_F(PlayerFixture, WalkingFacesTheJoystickAtItsSpeed) {
  Begin();
  Hold(Vec2(0, 0.5f));
  Seconds(1.0f);
  // Half deflection gives 250 * 0.5 * 0.02 = 2.5 units a second, which is also the distance
  // covered along z after one second.
  EXPECT_NEAR(Magnitude(player->mRigidbody->velocity()), 250.0f * 0.5f * 0.02f, 0.05f);
  EXPECT_NEAR(glm::dot(player->transform().forward(), Vec3(0, 0, 1)), 1.0f, 1e-4f);
  EXPECT_NEAR(At().z, 2.5f, 0.2f);
}

TEST_F(PlayerFixture, FootstepsSoundEveryThreeSeconds) {
  Begin();
  audio.ClearRecord();
  Hold(Vec2(1, 0));
  Seconds(3.5f);
  // Turning without letting go keeps the same walk going. If the turn restarted the timer, steps
  // would fall at 0, 3, 3.5 and 6.5 seconds and four clips would be recorded.
  Hold(Vec2(-1, 0));
  Seconds(3.5f);
  std::vector<std::string> clips = audio.playedClips();
  ASSERT_EQ(clips.size(), 3u) << "at 0, 3 and 6 seconds";
  for (const std::string& clip : clips) EXPECT_TRUE(clip == "step_1" || clip == "step_2") << clip;
}

TEST_F(PlayerFixture, TheKillLandsAfterAFifthAndTheHandGoesAtHalfASecond) {
  Begin();
  Crewmate* crewmate = StandingCrewmate(Vec3(2.5f, 0, 0));
  Built();
  Frames(3);
  ASSERT_TRUE(crewmate->buttonKill->OnClick) << "the radar armed the kill button";
  crewmate->buttonKill->ClickKill();
  // The hand appears at the moment of the strike, so the times below are measured from here and
  // leave out the approach.
  ASSERT_TRUE(RunUntil([&] { return player->handAnimator->gameObject().activeSelf(); }, 1.0f));
  const float struck = runtime->time();
  // The crewmate's point is moved to the player's height, so the one-unit reach is measured along
  // the floor.
  EXPECT_LE(Distance(At(), Vec3(crewmate->transform().position().x, At().y, crewmate->transform().position().z)), 1.0f);
  EXPECT_EQ(Triggers(*player->handAnimator, "Attack"), 1);
  EXPECT_EQ(Triggers(*player->bodyAniamtor, "Attack"), 1);
  ASSERT_TRUE(RunUntil([&] { return !crewmate->gameObject().activeSelf(); }, 1.0f));
  // Changes are seen at frame ends, so the tolerance is one and a half frames, 0.025 s.
  EXPECT_NEAR(runtime->time() - struck, 0.2f, 1.5f * kFrame);
  // The target outlives the kill and is cleared when the hand goes, so the player stays busy for
  // the whole half second.
  EXPECT_TRUE(player->target);
  ASSERT_TRUE(RunUntil([&] { return !player->handAnimator->gameObject().activeSelf(); }, 1.0f));
  EXPECT_NEAR(runtime->time() - struck, 0.5f, 1.5f * kFrame);
  EXPECT_FALSE(player->target);
  EXPECT_EQ(LevelManager::Instance->numCrewmate, 0);
}

TEST_F(PlayerFixture, ASecondKillWaitsUntilTheJoystickHasMoved) {
  Begin();
  Crewmate* first = StandingCrewmate(Vec3(2.0f, 0, 0));
  Crewmate* second = StandingCrewmate(Vec3(-1.0f, 0, 1.0f));
  // The count is set by hand to match the two crewmates; the first kill then leaves one, and the
  // level goes on.
  LevelManager::Instance->numCrewmate = 2;
  Built();
  Frames(3);
  first->buttonKill->ClickKill();
  // Waits for the target to clear as well as for the death, because the target is held for about
  // 0.3 s longer.
  ASSERT_TRUE(RunUntil([&] { return !player->target && !first->IsActivated(); }, 2.0f));
  ASSERT_TRUE(second->buttonKill->OnClick);
  second->buttonKill->ClickKill();
  // The tap is accepted at once; it is the walk towards the target that is held back.
  EXPECT_EQ(player->target.get(), &second->gameObject());
  const Vec3 waited = At();
  Seconds(1.0f);
  EXPECT_LT(Distance(At(), waited), 0.01f) << "no approach right after a kill";
  EXPECT_TRUE(second->IsActivated());
  // Two frames of joystick input lift the hold. The target is still set, so after the release the
  // approach goes ahead without another tap.
  Hold(Vec2(0, 1));
  Frames(2);
  Release();
  EXPECT_TRUE(RunUntil([&] { return !second->IsActivated(); }, 2.0f));
}

// A second kill tap during the strike moves `target` on, but the crewmate struck is the one
// that dies; the other lives on (it would die from 2.5 units away if the kill read `target`).
TEST_F(PlayerFixture, TheKillAfterASecondTapLandsOnTheStruckCrewmate) {
  Begin();
  Crewmate* struck = StandingCrewmate(Vec3(1.5f, 0, 0));
  Crewmate* other = StandingCrewmate(Vec3(-1.5f, 0, 0.5f));
  LevelManager::Instance->numCrewmate = 2;
  Built();
  Frames(3);
  ASSERT_TRUE(struck->buttonKill->OnClick && other->buttonKill->OnClick);
  struck->buttonKill->ClickKill();
  // The second tap must come after the strike has begun and before the kill lands 0.2 s later,
  // which is why the test waits for the hand.
  ASSERT_TRUE(RunUntil([&] { return player->handAnimator->gameObject().activeSelf(); }, 1.0f));
  EXPECT_EQ(player->struck(), &struck->gameObject());
  other->buttonKill->ClickKill();
  // Without this change of target the rest would prove nothing, as both references would still
  // name the same crewmate.
  ASSERT_EQ(player->target.get(), &other->gameObject());
  ASSERT_TRUE(RunUntil([&] { return !struck->IsActivated(); }, 0.5f)) << "the struck crewmate dies";
  // Runs past the end of the strike, so a late kill of the second crewmate would show.
  Seconds(0.5f);
  EXPECT_TRUE(other->IsActivated()) << "the crewmate tapped during the strike lives";
  EXPECT_EQ(LevelManager::Instance->numCrewmate, 1);
}

// A wall stands between the player and the crewmate: the approach walks round its end along
// the navigation mesh and never crosses it.
TEST_F(PlayerFixture, AnApproachAroundAWallReachesTheTargetWithoutCrossingIt) {
  Begin();
  // The wall spans x 1.35 to 1.65 and z -3 to 3, right across the straight line to the crewmate.
  // Raising its centre by half its height stands it on the floor.
  Spawn("wall", Vec3(1.5f, kFloor + 0.65f, 0))->transform().SetLocalScale(Vec3(0.3f, 1.3f, 6.0f));
  Crewmate* crewmate = StandingCrewmate(Vec3(3.5f, 0, 0));
  Built();
  Frames(1);
  // Sets the target directly, so the kill button need not be armed at this distance.
  player->SetTargetToKill(&crewmate->gameObject());
  bool crossed = false;
  float furthest = 0.0f;
  const bool killed = RunUntil(
      [&] {
        const Vec3 at = At();
        // Half the wall's thickness plus a margin of 0.1. A player at x 1.3 and z 1 counts as
        // crossing; at x 1.3 and z 3.2 it is passing the end.
        crossed = crossed || (std::abs(at.x - 1.5f) < 0.15f + 0.1f && std::abs(at.z) < 3.0f);
        furthest = std::max(furthest, std::abs(at.z));
        return !crewmate->IsActivated();
      },
      4.0f);
  EXPECT_TRUE(killed) << "the approach reached the crewmate";
  EXPECT_FALSE(crossed) << "the approach went through the wall";
  EXPECT_GT(furthest, 3.0f) << "the way round passes the wall's end";
}

// The door between the player and the crewmate is shut: the approach ends at once with the
// blocked mark over the player, and nobody dies.
TEST_F(PlayerFixture, AClosedDoorStopsTheApproachWithTheBlockedMark) {
  Begin();
  // The two walls cover z -21 to -1 and 1 to 21, leaving a gap two units wide that the door fills;
  // their length keeps a way round them from being an option.
  Spawn("wall", Vec3(2, kFloor + 0.65f, -11))->transform().SetLocalScale(Vec3(0.3f, 1.3f, 20));
  Spawn("wall", Vec3(2, kFloor + 0.65f, 11))->transform().SetLocalScale(Vec3(0.3f, 1.3f, 20));
  Door* door = SpawnWith<Door>("door", Vec3(2, kFloor, 0));
  door->transform().SetLocalRotation(Euler(0, 90, 0));
  door->isOpen = false;
  door->CloseDoor();
  Crewmate* crewmate = StandingCrewmate(Vec3(4.0f, 0, 0));
  Built();
  Frames(2);
  player->SetTargetToKill(&crewmate->gameObject());
  // One frame is enough, because the approach gives up when it finds no way instead of walking up
  // to the door first.
  Frames(1);
  EXPECT_FALSE(player->target) << "the approach gave up";
  ASSERT_TRUE(player->blockedMark);
  EXPECT_TRUE(player->blockedMark->activeSelf());
  Seconds(1.2f);
  EXPECT_FALSE(player->blockedMark->activeSelf());
  EXPECT_TRUE(crewmate->IsActivated());
  EXPECT_LT(At().x, 1.5f);
}

TEST_F(PlayerFixture, ASweepTakesFiveSecondsAndRemovesTheBody) {
  // Level 20 is the first that offers the broom; below it the button would stay unarmed.
  Begin(20);
  GameObject* body = ShownBody(Vec3(2.0f, 0, 0));
  Frames(3);
  Body* broom = body->GetComponent<Body>();
  ASSERT_TRUE(broom->buttonBroom->OnClick);
  broom->buttonBroom->ClickKill();
  ASSERT_TRUE(RunUntil([&] { return player->IsSweeping(); }, 1.0f));
  EXPECT_TRUE(player->canvasBroomProcess->activeSelf());
  EXPECT_TRUE(player->bodyAniamtor->GetBool("Broom"));
  EXPECT_TRUE(player->broom_1->activeSelf() && player->broom_2->activeSelf() && player->smokeBroom->activeSelf());
  // The raw pointer must not be used once the body is destroyed, so this reference is what tells
  // whether it still exists.
  const Ref<GameObject> swept(body);
  Seconds(4.9f);
  ASSERT_TRUE(swept);
  // The bar shows elapsed time over the full sweep: 4.9 / 5 = 0.98. Meanwhile the body sinks, so
  // it is already below floor height.
  EXPECT_NEAR(player->sliderBroom->value(), 0.98f, 0.01f);
  EXPECT_LT(body->transform().position().y, kFloor);
  Seconds(0.2f);
  EXPECT_FALSE(swept);
  EXPECT_FALSE(player->IsSweeping());
  EXPECT_FALSE(player->targetBroom);
  EXPECT_FALSE(player->canvasBroomProcess->activeSelf());
}

TEST_F(PlayerFixture, TheJoystickCancelsASweepAndTheNextStartsOver) {
  Begin(20);
  GameObject* body = ShownBody(Vec3(2.0f, 0, 0));
  Frames(3);
  Body* broom = body->GetComponent<Body>();
  broom->buttonBroom->ClickKill();
  ASSERT_TRUE(RunUntil([&] { return player->IsSweeping(); }, 1.0f));
  Seconds(2.0f);
  EXPECT_NEAR(player->sliderBroom->value(), 0.4f, 0.02f);
  // A single frame of input is enough to cancel, and it clears the target too, so a new sweep
  // takes a new tap.
  Hold(Vec2(0, -1));
  Frames(1);
  Release();
  Frames(1);
  EXPECT_FALSE(player->IsSweeping());
  EXPECT_FALSE(player->targetBroom);
  EXPECT_FALSE(player->bodyAniamtor->GetBool("Broom"));
  broom->buttonBroom->ClickKill();
  ASSERT_TRUE(RunUntil([&] { return player->IsSweeping(); }, 1.0f));
  Frames(1);
  // A fresh sweep is at about 0.003 per frame here, while one that resumed would still show 0.4.
  EXPECT_LT(player->sliderBroom->value(), 0.01f);
}

class BroomLevel : public PlayerFixture, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(BroomLevel, BodiesOfferTheBroomFromLevelTwenty) {
  auto [number, offered] = GetParam();
  Begin(number);
  Body* body = ShownBody(Vec3(2.0f, 0, 0))->GetComponent<Body>();
  Frames(3);
  EXPECT_EQ(static_cast<bool>(body->buttonBroom->OnClick), offered);
  EXPECT_EQ(body->canvasHUD->activeSelf(), offered);
}

// Levels 19 and 20 sit on either side of the limit; 33 shows that the offer stays on later.
INSTANTIATE_TEST_SUITE_P(Player, BroomLevel,
                         ::testing::Values(std::make_tuple(19, false), std::make_tuple(20, true),
                                           std::make_tuple(33, true)),
                         [](const auto& info) { return "Level" + std::to_string(std::get<0>(info.param)); });

TEST_F(PlayerFixture, EnteringAVentDropsUnderTheFloorAndLeavingRestores) {
  Begin();
  Vent* vent = SpawnWith<Vent>("vent", Vec3(8, kFloor, 8));
  Frames(1);
  // The same call enters and leaves: the first puts the player in the vent, the second brings it
  // out.
  player->JumpVent(vent);
  EXPECT_FLOAT_EQ(At().y, -0.5f);
  EXPECT_TRUE(player->mRigidbody->isKinematic);
  EXPECT_FALSE(player->mRigidbody->useGravity);
  EXPECT_EQ(vent->player.get(), player);
  Hold(Vec2(1, 0));
  Seconds(0.5f);
  // The vent stands at x 8, so this also shows that entering changes the height but does not carry
  // the player over to the vent.
  EXPECT_NEAR(At().x, 0.0f, 1e-4f) << "the joystick does not move a player inside a vent";
  Release();
  player->JumpVent(vent);
  EXPECT_FLOAT_EQ(At().y, -0.113f);
  EXPECT_FALSE(player->mRigidbody->isKinematic);
  EXPECT_TRUE(player->mRigidbody->useGravity);
  EXPECT_EQ(vent->player.get(), nullptr);
  EXPECT_EQ(Triggers(*player->bodyAniamtor, "VentDown"), 1);
  EXPECT_EQ(Triggers(*player->bodyAniamtor, "VentUp"), 1);
}

TEST_F(PlayerFixture, TheEndOfTheLevelFreezesThePlayerWhileTheJoystickIsHeld) {
  Begin();
  Hold(Vec2(1, 0));
  Seconds(0.5f);
  game->gameState = GameState::GameOver;
  // This frame lets the player notice the end; the position is taken after it, so the last step
  // before the freeze does not count as movement.
  Frames(1);
  const Vec3 frozen = At();
  Seconds(1.0f);
  EXPECT_LT(Distance(At(), frozen), 0.01f);
  EXPECT_FLOAT_EQ(Speed(), -1.0f);
  EXPECT_FALSE(player->trail->activeSelf());
  EXPECT_TRUE(player->radar->enabled()) << "the radar keeps its state";
}

TEST_F(PlayerFixture, BeforeTheStartThePlayerWalksWithItsRadarOff) {
  // Begin is not used here because it would start the game.
  player = SpawnRoom();
  Frames(1);
  Hold(Vec2(1, 0));
  Seconds(0.5f);
  EXPECT_GT(At().x, 1.5f);
  EXPECT_FALSE(player->radar->enabled());
}

struct LookCase {
  int hat;
  int pet;
  const char* hatShown;  // nullptr: none
  const char* petShown;
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << "Hat" << c.hat << "Pet" << c.pet; }

class EquippedLook : public PlayerFixture, public ::testing::WithParamInterface<LookCase> {};

TEST_P(EquippedLook, ShowsTheObjectsNamedByTheIds) {
  const LookCase& c = GetParam();
  // The ids go in before Begin, since the look is put on when the player starts.
  game->currentHat = c.hat;
  game->currentPet = c.pet;
  Begin();
  for (const Ref<GameObject>& hat : player->listHats)
    EXPECT_EQ(hat->activeSelf(), c.hatShown && hat->name == c.hatShown) << "hat " << hat->name;
  for (const Ref<GameObject>& pet : player->listPets)
    EXPECT_EQ(pet->activeSelf(), c.petShown && pet->name == c.petShown) << "pet " << pet->name;
}

// Id 0 differs between the lists: hat 0 is a real hat, pet 0 means no pet. Hat 25 and pet 11 match
// no object and show nothing.
INSTANTIATE_TEST_SUITE_P(Player, EquippedLook,
                         ::testing::Values(LookCase{3, 0, "3", nullptr}, LookCase{18, 2, "18", "2"},
                                           LookCase{0, 10, "0", "10"}, LookCase{25, 11, nullptr, nullptr}),
                         CaseName());

TEST_F(PlayerFixture, TheLookWorksOnCopiesOfTheMaterials) {
  Texture* skin = AssetStore::Get().Find<Texture>("4");
  game->listTextureSkin = {AssetStore::Get().Find<Texture>("3"), skin};
  // The skin is looked up by texture name, not by place: the list holds two entries, and id 4
  // picks the one called 4.
  game->currentSkin = 4;
  Begin();
  const auto& body = player->bodyRender->sharedMaterials();
  ASSERT_EQ(body.size(), 2u);
  EXPECT_EQ(body[0]->GetTexture("_MainTex"), skin);
  EXPECT_EQ(body[0]->GetColor("_Color"), Color::White());
  EXPECT_EQ(body[1]->GetColor("_Color"), player->color);
  EXPECT_EQ(player->backPack->sharedMaterial()->GetColor("_Color"), player->color);
  Material* shared = AssetStore::Get().Find<Material>("player_color");
  EXPECT_NE(body[1], shared);
  // The shared asset must keep its white; tinting it directly would recolour everything else that
  // uses it.
  EXPECT_EQ(shared->GetColor("_Color"), Color::White());
  EXPECT_EQ(player->bodyRender->ownedCopies(), 2u) << "the colour copies went when the skin copies came";
  EXPECT_FALSE(player->handAnimator->gameObject().activeSelf());
}

}  // namespace
}  // namespace ch::test
