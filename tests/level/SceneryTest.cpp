// The follow camera, the pet and the bobbing scenery.
#include "LevelFixture.h"
#include "level/GridScan.h"
#include "level/Pet.h"

namespace ch::test {
namespace {

// Checks three pieces of scenery by placing an object, running frames and comparing where it ends
// up. The camera tests fill in CameraControl before its first frame, because the game state at
// that moment decides which values place it. The pet tests hang a Pet under a running player and
// watch it detach, follow and turn, and the last test samples one bobbing object at fixed times.
// Tilted gives the direction a camera faces when it looks along z and is pitched down by the given
// angle.
Vec3 Tilted(float degrees) { return Vec3(0, -std::sin(Radians(degrees)), std::cos(Radians(degrees))); }

class CameraFixture : public LevelFixture {
 protected:
  CameraControl* Follow(float height, float distance, float angle) {
    target = runtime->CreateObject("Target");
    target->transform().SetLocalPosition(Vec3(2, 0, 5));
    // The camera begins at the origin, so the expected place can come only from the follow code.
    Camera* camera = AddCamera(Vec3(0.0f));
    auto* follow = camera->gameObject().AddComponent<CameraControl>();
    follow->target = target;
    follow->height = height;
    follow->distance = distance;
    follow->angle = angle;
    return follow;
  }
  GameObject* target = nullptr;
};

struct RuleCase {
  const char* label;
  GameState state;
  float height, distance, angle;
  Vec3 position;
  float tilt;
};

class CameraRule : public CameraFixture, public ::testing::WithParamInterface<RuleCase> {};

// The expected place is the target plus the height and minus the distance along z: (2, 0, 5) with
// 4.5 and 6.64 gives (2, 4.5, -1.64).
TEST_P(CameraRule, PlacesTheCameraBehindAndAboveTheTarget) {
  const RuleCase& c = GetParam();
  game->gameState = c.state;
  CameraControl* follow = Follow(c.height, c.distance, c.angle);
  Frames(1);
  EXPECT_LT(Distance(follow->transform().position(), c.position), 1e-4f);
  EXPECT_LT(Distance(follow->transform().forward(), Tilted(c.tilt)), 1e-4f);
}

// The last case begins with the game already over: its own 1, 2 and 10 are ignored, and the camera
// takes the place given by 4.5, 6.64 and 31.5.
INSTANTIATE_TEST_SUITE_P(Scenery, CameraRule,
                         ::testing::Values(RuleCase{"Following", GameState::Running, 4.5f, 6.64f, 31.5f,
                                                    Vec3(2, 4.5f, -1.64f), 31.5f},
                                           RuleCase{"OwnValues", GameState::Start, 1.0f, 2.0f, 10.0f,
                                                    Vec3(2, 1, 3), 10.0f},
                                           RuleCase{"OverFromTheStartKeepsTheStartPlace", GameState::GameOver, 1.0f,
                                                    2.0f, 10.0f, Vec3(2, 4.5f, -1.64f), 31.5f}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(CameraFixture, AfterTheEndTheCameraNoLongerFollows) {
  CameraControl* follow = Follow(4.5f, 6.64f, 31.5f);
  Frames(1);
  // The state changes before the target moves, so no frame in between can follow it to the new
  // place.
  game->gameState = GameState::GameOver;
  target->transform().SetLocalPosition(Vec3(8, 0, 9));
  Frames(5);
  EXPECT_LT(Distance(follow->transform().position(), Vec3(2, 4.5f, -1.64f)), 1e-4f);
}

TEST_F(CameraFixture, TheReporterPullsTheCameraOverInAThirdOfASecond) {
  // The angle of 20 differs from the 31.5 that a camera gets when the game is over, so the change
  // of tilt on the call can be seen.
  CameraControl* follow = Follow(4.5f, 6.64f, 20.0f);
  game->gameState = GameState::GameOver;
  Frames(1);
  GameObject* reporter = runtime->CreateObject("Reporter");
  reporter->transform().SetLocalPosition(Vec3(-4, 0, 1));
  follow->MoveCamToReporter(*reporter);
  EXPECT_LT(Distance(follow->transform().forward(), Tilted(20.0f)), 1e-4f) << "the tilt changes at once";
  Seconds(0.15f);
  // The same offset applied to the reporter: z is 1 - 6.64 = -5.64. The camera is still on its way
  // after 0.15 s and has arrived by 0.32 s.
  const Vec3 goal(-4, 4.5f, 1 - 6.64f);
  EXPECT_GT(Distance(follow->transform().position(), goal), 0.01f);
  Seconds(0.17f);
  EXPECT_LT(Distance(follow->transform().position(), goal), 1e-4f);
}

class PetFixture : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    player = SpawnRoom();
    Frames(1);
    Run();
  }
  // The pet is created as a child of the player, so the position given is relative to it. Without
  // following, mainPlayer stays unset.
  Pet* AddPet(Vec3 at, bool following = true) {
    GameObject* object = runtime->CreateObject("Pet", &player->transform());
    object->transform().SetLocalPosition(at);
    object->AddComponent<Animator>();
    auto* pet = object->AddComponent<Pet>();
    pet->mAnimator = object->GetComponent<Animator>();
    if (following) pet->mainPlayer = player;
    return pet;
  }
  Player* player = nullptr;
};

TEST_F(PetFixture, APetLeavesThePlayerAndTrotsAfterIt) {
  Pet* pet = AddPet(Vec3(0, 0, -3));
  Frames(1);
  EXPECT_EQ(pet->transform().parent(), nullptr);
  // The player stands at floor height, so the local (0, 0, -3) must come out as (0, kFloor, -3)
  // after the pet detaches.
  EXPECT_LT(Distance(pet->transform().position(), Vec3(0, kFloor, -3)), 0.05f) << "keeps its place in the world";
  Seconds(1.0f);
  // From three units away the pet closes in and stops about one unit short of the player.
  EXPECT_NEAR(Distance(pet->transform().position(), player->transform().position()), 1.0f, 0.1f);
  EXPECT_FLOAT_EQ(pet->mAnimator->GetFloat("Speed"), 1.0f);
}

TEST_F(PetFixture, APetWithinReachOnlyTurns) {
  Pet* pet = AddPet(Vec3(0.2f, 0, 0.1f));
  // Turned well away from the player at first, so that facing it later proves a turn. The pet is
  // about 0.22 units away, within its stopping distance.
  pet->transform().SetLocalRotation(Euler(0, 90, 0));
  Frames(1);
  const Vec3 at = pet->transform().position();
  Seconds(0.5f);
  EXPECT_LT(Distance(pet->transform().position(), at), 1e-5f);
  Vec3 towards = glm::normalize(player->transform().position() - at);
  EXPECT_GT(glm::dot(pet->transform().forward(), towards), 0.999f);
  EXPECT_FLOAT_EQ(pet->mAnimator->GetFloat("Speed"), 0.0f) << "a pet that does not move is not told to";
}

TEST_F(PetFixture, StandingStillDoesNotLowerThePetsSpeed) {
  Pet* pet = AddPet(Vec3(0, 0, -1));
  Frames(1);
  Hold(Vec2(1, 0));
  Seconds(0.5f);
  const float walking = pet->mAnimator->GetFloat("Speed");
  EXPECT_GT(walking, 0.0f);
  Release();
  Seconds(1.0f);
  // The speed given to the animator stays above zero after the player stops, as nothing resets it
  // when the pet has no need to move.
  EXPECT_GT(pet->mAnimator->GetFloat("Speed"), 0.0f);
}

TEST_F(PetFixture, APetWithoutAPlayerDoesNothing) {
  Pet* pet = AddPet(Vec3(0, 0, -3), false);
  // The place and facing are taken after the first frame, so whatever happens at the start is not
  // counted as following.
  Frames(1);
  const Vec3 at = pet->transform().position();
  const Quat facing = pet->transform().rotation();
  Seconds(0.5f);
  EXPECT_EQ(pet->transform().position(), at);
  EXPECT_EQ(pet->transform().rotation(), facing);
}

TEST_F(LevelFixture, GridScanBobsDownAndUpForEver) {
  GameObject* scenery = runtime->CreateObject("Scanner");
  scenery->transform().SetLocalPosition(Vec3(3, 1, 0));
  scenery->AddComponent<GridScan>();
  Frames(1);
  // Samples at 2, 4 and 6 seconds catch the bottom, the top and the bottom again, so a full bob
  // between 1.0 and 0.2 takes four seconds and repeats.
  Seconds(2.0f);
  EXPECT_NEAR(scenery->transform().localPosition().y, 0.2f, 0.02f);
  Seconds(2.0f);
  EXPECT_NEAR(scenery->transform().localPosition().y, 1.0f, 0.02f);
  Seconds(2.0f);
  EXPECT_NEAR(scenery->transform().localPosition().y, 0.2f, 0.02f);
}

}  // namespace
}  // namespace ch::test
