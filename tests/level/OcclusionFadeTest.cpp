// The player stays in view: a wall between the camera and the player fades over a moment and
// comes back once the player has walked away; without the fade the same wall hides the player.
#include "LevelFixture.h"
#include "level/OcclusionFade.h"
#include "level/Sightline.h"
#include "level/Vent.h"

namespace ch::test {
namespace {

class OcclusionFadeTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    player = SpawnRoom();
    wall = Spawn("wall", Vec3(0, kFloor + 0.65f, -1.0f))->GetComponent<Renderer>();
    wall->transform().SetLocalScale(Vec3(4.0f, 1.3f, 0.3f));
    fade = Camera::main()->GetComponent<OcclusionFade>();
    Built();
    Frames(2);
    Run();
  }
  bool Hidden() const { return Sightline::Hidden(*Camera::main(), player->transform().position()); }

  Player* player = nullptr;
  Renderer* wall = nullptr;
  OcclusionFade* fade = nullptr;
};

TEST_F(OcclusionFadeTest, AWallInFrontFadesSoftlyAndReturnsWhenThePlayerLeaves) {
  ASSERT_NE(fade, nullptr) << "the level camera fades what hides the player";
  Frames(1);
  EXPECT_LT(wall->fade, 1.0f) << "the fade has begun";
  EXPECT_GT(wall->fade, fade->fadedAlpha) << "softly, not at once";
  EXPECT_FALSE(Hidden());
  Seconds(fade->fadeSeconds + 0.05f);
  EXPECT_FLOAT_EQ(wall->fade, fade->fadedAlpha);
  EXPECT_FALSE(Hidden());
  player->transform().SetPosition(Vec3(0, kFloor, 6));
  Seconds(fade->fadeSeconds + 0.1f);
  EXPECT_FLOAT_EQ(wall->fade, 1.0f) << "back once the player has moved on";
  EXPECT_EQ(fade->fading(), 0u);
}

TEST_F(OcclusionFadeTest, WithoutTheFadeTheWallHidesThePlayer) {
  fade->SetEnabled(false);
  wall->fade = 1.0f;
  Frames(2);
  EXPECT_FLOAT_EQ(wall->fade, 1.0f);
  EXPECT_TRUE(Hidden()) << "the measure sees the wall";
}

TEST_F(OcclusionFadeTest, NothingFadesWhileThePlayerHidesInAVent) {
  player->JumpVent(SpawnWith<Vent>("vent", Vec3(0, kFloor, 0)));
  Seconds(fade->fadeSeconds + 0.1f);
  EXPECT_FLOAT_EQ(wall->fade, 1.0f);
}

}  // namespace
}  // namespace ch::test
