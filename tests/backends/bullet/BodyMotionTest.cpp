/*
 * Checks how rigid bodies move under gravity, impulses, imposed velocities and direct transform
 * changes, and that the object's transform agrees with its body. Each test builds a small scene
 * with the fixture's helpers, lets simulated time run, then reads back positions, velocities or
 * the up axis. Several tests switch a body between kinematic and dynamic or move its object
 * between steps, so the order of those changes and the time run between them is part of what is
 * tested.
 */
#include <gmock/gmock.h>

#include "PhysicsFixture.h"

namespace ch::test {
namespace {

// Sets its body's velocity every physics step, as the player's joystick movement does.
class Walker : public Component {
 public:
  Vec3 velocity{0.0f};
  void FixedUpdate() override { GetComponent<Rigidbody>()->SetVelocity(velocity); }
};

class BodyMotion : public PhysicsFixture {};

// The expected height is half the shape's extent, because the colliders are centred on the origin:
// 0.5 for the unit box and for the sphere of radius 0.5, 0.9 for the capsule 1.8 high.
struct FallCase {
  const char* name;
  Collider::Shape shape;
  float restHeight;  // of the object's origin above the floor once it lies still
};

class BodyFall : public PhysicsFixture, public ::testing::WithParamInterface<FallCase> {};

TEST_P(BodyFall, FallsOntoTheFloorAndRests) {
  Floor(0.0f);
  GameObject* o = Object("Falling", Vec3(0, 3, 0));
  Rigidbody* body = Body(o, false);
  switch (GetParam().shape) {
    case Collider::Shape::Box:
      Box(o, Vec3(1.0f));
      break;
    case Collider::Shape::Sphere:
      Sphere(o, 0.5f);
      break;
    case Collider::Shape::Capsule:
      Capsule(o, 0.3f, 1.8f);
      break;
  }
  // Keeps the capsule upright. Lying on its side it would rest at its radius, 0.3, and not at 0.9.
  body->freezeRotation = true;
  // Short enough to catch the body in the air: from height 3 even the capsule has 2.1 to fall
  // before it touches the floor.
  Seconds(0.3f);
  EXPECT_LT(body->velocity().y, -1.0f) << "falling, and the velocity reads back";
  EXPECT_LT(o->transform().position().y, 3.0f);
  Seconds(3.0f);
  EXPECT_NEAR(o->transform().position().y, GetParam().restHeight, 0.03f);
  EXPECT_LT(Magnitude(body->velocity()), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BodyFall,
                         ::testing::Values(FallCase{"Box", Collider::Shape::Box, 0.5f},
                                           FallCase{"Sphere", Collider::Shape::Sphere, 0.5f},
                                           FallCase{"Capsule", Collider::Shape::Capsule, 0.9f}),
                         [](const ::testing::TestParamInfo<FallCase>& info) { return std::string(info.param.name); });

struct HoldCase {
  const char* name;
  bool kinematic;
  bool gravity;
};

class BodyHold : public PhysicsFixture, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(BodyHold, StaysAtItsHeightUnderTheFloor) {
  Floor(-0.113f);
  GameObject* player = Object("Player", Vec3(1, -0.5f, 2));
  Body(player, GetParam().kinematic, GetParam().gravity);
  // With its centre 0.5 above the origin, the capsule spans heights -0.5 to 0.5 and so crosses the
  // floor level at -0.113. The body must still hold its place, with no drift beyond float
  // rounding.
  Capsule(player, 0.3f, 1.0f, false)->SetCenter(Vec3(0, 0.5f, 0));
  Seconds(2.0f);
  EXPECT_FLOAT_EQ(player->transform().position().y, -0.5f);
  EXPECT_FLOAT_EQ(player->transform().position().x, 1.0f);
}

// Both cases are kinematic, so the gravity flag must make no difference. The dynamic body without
// gravity has its own test below.
INSTANTIATE_TEST_SUITE_P(Modes, BodyHold,
                         ::testing::Values(HoldCase{"KinematicWithoutGravity", true, false},
                                           HoldCase{"KinematicWithGravity", true, true}),
                         [](const ::testing::TestParamInfo<HoldCase>& info) { return std::string(info.param.name); });

TEST_F(BodyMotion, DynamicBodyWithoutGravityFloats) {
  GameObject* o = Object("Floating", Vec3(0, 2, 0));
  Body(o, false, false);
  Sphere(o, 0.5f);
  Seconds(2.0f);
  EXPECT_FLOAT_EQ(o->transform().position().y, 2.0f);
}

TEST_F(BodyMotion, VentRoundTripDropsUnderTheFloorAndLandsBackOnIt) {
  Floor(-0.113f);
  GameObject* player = Object("Player", Vec3(0, -0.113f, 0));
  Rigidbody* body = Body(player, false);
  body->freezeRotation = true;
  // The centre is half the height above the origin, which puts the origin at the capsule's feet.
  // The player therefore stands with its origin at the floor's own height, -0.113.
  Capsule(player, 0.3f, 1.0f)->SetCenter(Vec3(0, 0.5f, 0));
  Seconds(0.5f);
  // Made kinematic before it is moved, so that no dynamic step runs with the player below the
  // floor, where it would fall or be pushed out.
  body->isKinematic = true;
  body->useGravity = false;
  player->transform().SetPosition(Vec3(0, -0.5f, 0));
  Seconds(1.0f);
  ASSERT_FLOAT_EQ(player->transform().position().y, -0.5f);
  player->transform().SetPosition(Vec3(3, -0.5f, 0));  // glides to another vent meanwhile
  Seconds(0.5f);
  // No time runs between turning dynamic and the move back up, so the first dynamic step starts at
  // floor level and not at -0.5. The jump of 3 along x made while kinematic must not carry over as
  // speed.
  body->isKinematic = false;
  body->useGravity = true;
  player->transform().SetPosition(Vec3(3, -0.113f, 0));
  Seconds(1.0f);
  EXPECT_NEAR(player->transform().position().y, -0.113f, 0.02f);
  EXPECT_NEAR(player->transform().position().x, 3.0f, 0.02f) << "not flung by the glide";
  EXPECT_LT(Magnitude(body->velocity()), 0.05f);
}

// The body is dynamic at the end in both cases; they differ in whether the collider moves before
// or after that.
struct InnerMoveCase {
  const char* name;
  bool kinematicAtTheMove;  // and made dynamic afterwards
};

class ColliderMovedInsideItsBody : public PhysicsFixture, public ::testing::WithParamInterface<InnerMoveCase> {};

// The body's one collider sits on a child that game code moves: the body goes with the collider,
// and the object it writes back to stays where it is.
TEST_P(ColliderMovedInsideItsBody, LeavesTheObjectWhereItIs) {
  GameObject* o = Object("Floating", Vec3(0, 2, 0));
  // Gravity is off, so a change in the object's position can come from the moved collider but not
  // from falling.
  Rigidbody* body = Body(o, GetParam().kinematicAtTheMove, false);
  GameObject* part = Object("Part", Vec3(0.0f), o);
  Sphere(part, 0.5f);
  Seconds(0.2f);
  // The parent stays at (0, 2, 0), so this local offset puts the part at (1, 2, 0) in the world.
  part->transform().SetLocalPosition(Vec3(1, 0, 0));
  Seconds(0.2f);
  body->isKinematic = false;
  Seconds(0.5f);
  EXPECT_LT(Distance(o->transform().position(), Vec3(0, 2, 0)), 1e-4f);
  EXPECT_LT(Distance(part->transform().position(), Vec3(1, 2, 0)), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ColliderMovedInsideItsBody,
                         ::testing::Values(InnerMoveCase{"Dynamic", false}, InnerMoveCase{"KinematicThenDynamic", true}),
                         [](const ::testing::TestParamInfo<InnerMoveCase>& info) { return std::string(info.param.name); });

TEST_F(BodyMotion, TransformMovedByGameCodeTeleportsTheBody) {
  Floor(0.0f);
  GameObject* o = Object("Box", Vec3(0, 0.5f, 0));
  Body(o, false);
  Box(o, Vec3(1.0f));
  Seconds(1.0f);
  // If the body were not told of this move, it would write its old resting place near (0, 0.5, 0)
  // back over it. The height bounds allow for a tenth of a second of falling, about 0.05 at 9.8
  // per second squared.
  o->transform().SetLocalPosition(Vec3(5, 4, 0));
  Seconds(0.1f);
  EXPECT_NEAR(o->transform().position().x, 5.0f, 1e-4f);
  EXPECT_LT(o->transform().position().y, 4.0f) << "and falls from there";
  EXPECT_GT(o->transform().position().y, 3.5f);
}

TEST_F(BodyMotion, TorqueImpulseSpinsAFreeBodyButNotAFrozenOne) {
  GameObject* free = Object("Free", Vec3(0, 0, 0));
  Rigidbody* freeBody = Body(free, false, false);
  Capsule(free, 0.3f, 1.8f);
  // Set 5 apart and without gravity, the two capsules cannot touch, so the impulse is the one
  // thing that turns them.
  GameObject* frozen = Object("Frozen", Vec3(5, 0, 0));
  Rigidbody* frozenBody = Body(frozen, false, false);
  frozenBody->freezeRotation = true;
  Capsule(frozen, 0.3f, 1.8f);
  // The x and z parts matter: a torque about y alone would spin the upright capsule without
  // tilting its up axis, which is checked below.
  freeBody->AddTorqueImpulse(Vec3(1, 2, 0.5f));
  frozenBody->AddTorqueImpulse(Vec3(1, 2, 0.5f));
  Seconds(0.5f);
  EXPECT_GT(Magnitude(freeBody->angularVelocity()), 0.1f);
  EXPECT_LT(glm::dot(free->transform().up(), Vec3(0, 1, 0)), 0.999f);
  EXPECT_FLOAT_EQ(Magnitude(frozenBody->angularVelocity()), 0.0f);
  EXPECT_NEAR(glm::dot(frozen->transform().up(), Vec3(0, 1, 0)), 1.0f, 1e-5f);
}

// Fast bodies and thin walls are the hard cases, since one step may cover more than the wall's
// thickness. At speed 40, a step of 0.02 s would cover 0.8, four times a wall of 0.2.
struct WallCase {
  const char* name;
  float speed;
  float radius;
  float wallThickness;
};

class WallPush : public PhysicsFixture, public ::testing::WithParamInterface<WallCase> {};

TEST_P(WallPush, CharacterPushedIntoAWallStaysOnItsSide) {
  const WallCase& c = GetParam();
  constexpr float kWallNear = 3.0f;
  Floor(0.0f);
  // Half the thickness is added so that the near face stays at z = 3 in every case; a wall of 0.2
  // is centred at 3.1.
  GameObject* wall = Object("Wall", Vec3(0, 0.75f, kWallNear + c.wallThickness / 2));
  Box(wall, Vec3(10, 1.5f, c.wallThickness));
  GameObject* player = Object("Player", Vec3(0, 0, 0));
  Rigidbody* body = Body(player, false);
  body->freezeRotation = true;
  Capsule(player, c.radius, 1.0f)->SetCenter(Vec3(0, 0.5f, 0));
  player->AddComponent<Walker>()->velocity = Vec3(0, 0, c.speed);
  float deepest = 0;
  for (int frame = 0; frame < 300; ++frame) {
    Frames(1);
    // Keeps the furthest point over the whole run, so a brief dip into the wall counts even if the
    // body is pushed out again.
    deepest = std::max(deepest, player->transform().position().z);
  }
  // Adding the radius gives the capsule's front. For radius 0.3 the two bounds hold the furthest
  // centre between 2.65 and 2.72; the lower one fails a run that never reached the wall.
  EXPECT_LT(deepest + c.radius, kWallNear + 0.02f) << "never got into the wall";
  EXPECT_GT(deepest + c.radius, kWallNear - 0.05f) << "did reach it";
  EXPECT_NEAR(glm::dot(player->transform().up(), Vec3(0, 1, 0)), 1.0f, 1e-5f) << "upright";
}

INSTANTIATE_TEST_SUITE_P(Speeds, WallPush,
                         ::testing::Values(WallCase{"Walking", 5.0f, 0.3f, 0.2f},
                                           WallCase{"FullSpeed", 10.0f, 0.3f, 0.2f},
                                           WallCase{"FullSpeedSlim", 10.0f, 0.15f, 0.2f},
                                           WallCase{"FullSpeedThinWall", 10.0f, 0.3f, 0.05f},
                                           WallCase{"FourTimesFullSpeed", 40.0f, 0.3f, 0.2f}),
                         [](const ::testing::TestParamInfo<WallCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ch::test
