/*
 * Checks when trigger contacts are reported and to which objects, with the physics world run frame
 * by frame. Tests build objects through the PhysicsFixture helpers, put a Probe on the ones that
 * should listen, run frames, and compare the recorded lines with the exact expected list, so a
 * repeated or stray event fails as well as a lost one. A line reads "enter Tag@Parent" or "exit
 * Tag@Parent" and names the other collider's object, with "-" when that object has no parent. Two
 * parameterized suites cover pairs of shapes and bodies and the exact reach of a sphere against a
 * box; the tests after them take single rules one at a time.
 */
#include <gmock/gmock.h>

#include <ostream>

#include "PhysicsFixture.h"

namespace ch::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// None adds no Rigidbody at all, which leaves the collider static; the other two differ in the
// kinematic flag handed to Body.
enum class BodyKind { None, Kinematic, Dynamic };

// One side of a contact: its collider sits on an object tagged "<Side>Tag" below "<Side>Parent".
struct Part {
  Collider::Shape shape;
  bool trigger;
  BodyKind body;
  // Not read when body is None, since no Rigidbody is added then.
  bool bodyOnParent;  // the Rigidbody is on the parent, the collider on its child (a radar)
};

// The still part stays at the origin while the mover's parent is carried past it along x. The name
// becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct SweepCase {
  const char* name;
  Part still;
  Part mover;
};

// The two lists are references, not copies: they are taken before the first frame runs and read
// after the sweep, when the events have been added. The lists must therefore stay in place while
// further objects are probed.
struct Built {
  GameObject* parent;
  const std::vector<std::string>& parentHeard;
  const std::vector<std::string>& childHeard;
};

class TriggerSweep : public PhysicsFixture, public ::testing::WithParamInterface<SweepCase> {
 protected:
  // Builds one side as a parent with the collider on a child at its origin, so that moving the
  // parent carries the collider along. With side "Still" the other side is expected to hear
  // "StillTag@StillParent".
  Built Build(const std::string& side, const Part& part, Vec3 position) {
    GameObject* parent = Object(side + "Parent", position);
    GameObject* child = Object(side + "Collider", Vec3(0.0f), parent, side + "Tag");
    switch (part.shape) {
      case Collider::Shape::Box:
        Box(child, Vec3(1.0f), part.trigger);
        break;
      case Collider::Shape::Sphere:
        Sphere(child, 0.5f, part.trigger);
        break;
      case Collider::Shape::Capsule:
        Capsule(child, 0.3f, 1.8f, part.trigger);
        break;
    }
    if (part.body != BodyKind::None)
      Body(part.bodyOnParent ? parent : child, part.body == BodyKind::Kinematic, /*gravity=*/false);
    // Parent and child are both probed whichever holds the body, so the test can also show that a
    // parent without the body hears nothing.
    return {parent, Probe(parent), Probe(child)};
  }
};

TEST_P(TriggerSweep, OneEnterAndOneExitPerContactOnEveryObjectInvolved) {
  const SweepCase& c = GetParam();
  Built still = Build("Still", c.still, Vec3(0.0f));
  Built mover = Build("Mover", c.mover, Vec3(-4, 0, 0));
  // The sweep starts and ends well clear of the still part: the widest pair, a 1 m box and a 0.5
  // sphere, touches only for x between about -1 and 1. Steps of 0.1 with two frames each put many
  // frames inside the contact, so it can't be jumped over, and a contact reported anew each frame
  // would show as extra enters.
  for (float x = -4.0f; x <= 4.0f; x += 0.1f) {
    // Only x is driven; y and z are read back and kept as they are.
    const Vec3 p = mover.parent->transform().localPosition();
    mover.parent->transform().SetLocalPosition(Vec3(x, p.y, p.z));
    Frames(2);
  }
  EXPECT_THAT(still.childHeard, ElementsAre("enter MoverTag@MoverParent", "exit MoverTag@MoverParent"));
  EXPECT_THAT(mover.childHeard, ElementsAre("enter StillTag@StillParent", "exit StillTag@StillParent"));
  // A parent that holds the body has to hear the same events in the same order as its child, not
  // merely some events.
  EXPECT_EQ(still.parentHeard, c.still.bodyOnParent ? still.childHeard : std::vector<std::string>{})
      << "the parent hears only when it holds the collider's rigid body";
  EXPECT_EQ(mover.parentHeard, c.mover.bodyOnParent ? mover.childHeard : std::vector<std::string>{});
}

using S = Collider::Shape;
// Every pair has at least one trigger and at least one Rigidbody. The values in each Part are
// shape, trigger, body and bodyOnParent, in that order.
INSTANTIATE_TEST_SUITE_P(Pairs, TriggerSweep,
                         ::testing::Values(SweepCase{"RadarSphereVsKinematicCapsule",
                                                     {S::Sphere, true, BodyKind::Dynamic, true},
                                                     {S::Capsule, false, BodyKind::Kinematic, false}},
                                           SweepCase{"KinematicCapsuleVsMovingRadarSphere",
                                                     {S::Capsule, false, BodyKind::Kinematic, false},
                                                     {S::Sphere, true, BodyKind::Dynamic, true}},
                                           SweepCase{"StaticBoxTriggerVsKinematicSphere",
                                                     {S::Box, true, BodyKind::None, false},
                                                     {S::Sphere, false, BodyKind::Kinematic, true}},
                                           SweepCase{"StaticSphereTriggerVsKinematicCapsule",
                                                     {S::Sphere, true, BodyKind::None, false},
                                                     {S::Capsule, false, BodyKind::Kinematic, false}},
                                           SweepCase{"StaticWallVsKinematicSphereTrigger",
                                                     {S::Box, false, BodyKind::None, false},
                                                     {S::Sphere, true, BodyKind::Kinematic, true}},
                                           SweepCase{"StaticBoxTriggerVsSphereTrigger",
                                                     {S::Box, true, BodyKind::None, false},
                                                     {S::Sphere, true, BodyKind::Kinematic, true}},
                                           SweepCase{"StaticBoxTriggerVsDynamicCapsule",
                                                     {S::Box, true, BodyKind::None, false},
                                                     {S::Capsule, false, BodyKind::Dynamic, false}}),
                         [](const ::testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.name); });

// A sphere trigger beside a wall box: a contact exactly where the sphere reaches into the box,
// at a face, at a corner, with the sphere's centre inside, and against a box turned about y.
struct WallReachCase {
  const char* name;
  float yawDegrees;  // of the wall
  Vec3 centre;       // of the sphere, in the wall's own frame
  bool touching;
};

// GoogleTest finds this by the argument's namespace and prints the case name on a failure instead
// of the struct's raw bytes.
void PrintTo(const WallReachCase& c, std::ostream* os) { *os << c.name; }

class SphereBesideWall : public PhysicsFixture, public ::testing::WithParamInterface<WallReachCase> {};

// The wall is 2 x 2 x 2; the sphere's radius is 0.5.
TEST_P(SphereBesideWall, TouchesWhereItReachesIntoTheBox) {
  const WallReachCase& c = GetParam();
  const Quat yaw = glm::angleAxis(glm::radians(c.yawDegrees), Vec3(0, 1, 0));
  GameObject* wall = Object("Wall", Vec3(0.0f), nullptr, "Wall");
  wall->transform().SetLocalRotation(yaw);
  Box(wall, Vec3(2.0f));
  // The wall stands at the origin, so turning the centre by the wall's yaw is enough to take it
  // from the wall's frame to the world. For yaw 30 and centre (0, 0, -1.53) the owner stands at
  // about (-0.77, 0, -1.33).
  GameObject* owner = Object("Owner", yaw * c.centre);
  Body(owner, true, false);
  GameObject* radar = Object("Radar", Vec3(0.0f), owner);
  Sphere(radar, 0.5f, true);
  Probe(radar);
  // Nothing moves during these frames, so the outcome rests on the starting positions alone.
  Frames(3);
  if (c.touching) {
    EXPECT_THAT(heard["Radar"], ElementsAre("enter Wall@-"));
  } else {
    EXPECT_THAT(heard["Radar"], IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Reach, SphereBesideWall,
                         ::testing::Values(WallReachCase{"FaceJustOutOfReach", 0, {1.53f, 0, 0}, false},
                                           WallReachCase{"FaceJustInReach", 0, {1.47f, 0, 0}, true},
                                           WallReachCase{"CentreInsideTheBox", 0, {0.6f, 0.2f, -0.3f}, true},
                                           WallReachCase{"CornerJustOutOfReach", 0, {1.38f, 0, 1.38f}, false},
                                           WallReachCase{"CornerJustInReach", 0, {1.32f, 0, 1.32f}, true},
                                           WallReachCase{"TurnedFaceJustOutOfReach", 30, {0, 0, -1.53f}, false},
                                           WallReachCase{"TurnedFaceJustInReach", 30, {0, 0, -1.47f}, true},
                                           WallReachCase{"TurnedCornerJustOutOfReach", 30, {-1.38f, 0, 1.38f}, false},
                                           WallReachCase{"TurnedCornerJustInReach", 30, {-1.32f, 0, 1.32f}, true}),
                         [](const ::testing::TestParamInfo<WallReachCase>& info) { return std::string(info.param.name); });

class TriggerContact : public PhysicsFixture {};

// The radar's sphere encloses the player's capsule, but both belong to the one Rigidbody on the
// player. The count of 0 shows that the world holds no such contact, not just that no one was told
// of it.
TEST_F(TriggerContact, RadarNeverReportsItsOwnBody) {
  GameObject* player = Object("Player", Vec3(0.0f));
  Body(player, false, false);
  Capsule(player, 0.3f, 1.8f);
  GameObject* radar = Object("Radar", Vec3(0.0f), player);
  Sphere(radar, 2.5f, true);
  const auto& heardByPlayer = Probe(player);
  Frames(10);
  EXPECT_THAT(heardByPlayer, IsEmpty());
  EXPECT_EQ(world->contactCount(), 0u);
}

// The two boxes overlap fully, but neither object has a Rigidbody, and a pair of static colliders
// gives no event.
TEST_F(TriggerContact, StaticTriggerInsideStaticWallIsNotAPair) {
  GameObject* wall = Object("Wall", Vec3(0.0f));
  Box(wall, Vec3(4, 2, 0.2f));
  GameObject* vent = Object("Vent", Vec3(0.0f), nullptr, "Vent");
  Box(vent, Vec3(1.0f), true);
  Probe(vent);
  Frames(10);
  EXPECT_THAT(heard["Vent"], IsEmpty());
}

// One Rigidbody carries two boxes. The sphere spans y from -1.4 to -0.6, which meets the feet
// (-1.25 to -0.75) and stays clear of the head (from 0.75 up), so the event must name Feet and not
// Crew or Head.
TEST_F(TriggerContact, TheOtherIsTheCompoundChildThatTouched) {
  GameObject* crew = Object("Crew", Vec3(0.0f));
  Body(crew, true);
  GameObject* head = Object("Head", Vec3(0, 1, 0), crew, "Head");
  Box(head, Vec3(0.5f));
  GameObject* feet = Object("Feet", Vec3(0, -1, 0), crew, "Feet");
  Box(feet, Vec3(0.5f));
  GameObject* body = Object("DeadBody", Vec3(0, -1, 0), nullptr, "Body");
  Sphere(body, 0.4f, true);
  Probe(body);
  Probe(crew);
  Frames(5);
  EXPECT_THAT(heard["DeadBody"], ElementsAre("enter Feet@Crew"));
  EXPECT_THAT(heard["Crew"], ElementsAre("enter Body@-")) << "the body's owner hears for its child";
}

TEST_F(TriggerContact, ALastingContactEntersOnce) {
  GameObject* body = Object("DeadBody", Vec3(0.0f), nullptr, "Body");
  Sphere(body, 0.5f, true);
  GameObject* crewmate = Object("Crewmate", Vec3(0.2f, 0, 0), nullptr, "Crewmate");
  Body(crewmate, true);
  Capsule(crewmate, 0.3f, 1.8f);
  Probe(crewmate);
  for (int i = 0; i < 100; ++i) {
    const Vec3 p = crewmate->transform().localPosition();
    // The sway stays within 0.2 of the centre, while sphere and capsule touch up to 0.5 + 0.3 =
    // 0.8 apart, so the contact holds through all 100 frames and no exit is due.
    crewmate->transform().SetLocalPosition(Vec3(0.2f * std::sin(0.1f * static_cast<float>(i)), p.y, p.z));
    Frames(1);
  }
  EXPECT_THAT(heard["Crewmate"], ElementsAre("enter Body@-"));
}

TEST_F(TriggerContact, GrowingATriggerStartsItsContact) {
  GameObject* player = Object("Player", Vec3(0.0f));
  Body(player, true);
  SphereCollider* radar = Sphere(player, 0.5f, true);
  GameObject* vent = Object("Vent", Vec3(2, 0, 0), nullptr, "Vent");
  Box(vent, Vec3(1.0f), true);
  const auto& heardByPlayer = Probe(player);
  Frames(5);
  // Proves the two start apart, so that the enter below can only come from the growth: the vent's
  // near face is at x = 1.5 and the radar reaches 0.5.
  ASSERT_THAT(heardByPlayer, IsEmpty());
  // Now the radar reaches x = 2, past the face at 1.5, though no object has moved.
  radar->SetRadius(2.0f);
  Frames(5);
  EXPECT_THAT(heardByPlayer, ElementsAre("enter Vent@-"));
}

TEST_F(TriggerContact, ObjectsMadeBeforeTheWorldJoinItAtItsFirstStep) {
  // Colliders, body and probe are all made while there is no world, and two frames pass that way.
  // The single enter has to come once the world is started, from objects it was not there to see
  // made.
  StopWorld();
  GameObject* body = Object("DeadBody", Vec3(0.0f), nullptr, "Body");
  Sphere(body, 0.5f, true);
  GameObject* crewmate = Object("Crewmate", Vec3(0.3f, 0, 0), nullptr, "Crewmate");
  Body(crewmate, true);
  Capsule(crewmate, 0.3f, 1.8f);
  Probe(crewmate);
  Frames(2);
  StartWorld();
  Frames(3);
  EXPECT_THAT(heard["Crewmate"], ElementsAre("enter Body@-"));
}

}  // namespace
}  // namespace ch::test
