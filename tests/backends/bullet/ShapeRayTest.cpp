/*
 * Checks BulletShapeRay, the project's own ray test for boxes, spheres and capsules, in two ways:
 * against Bullet's ray test, and against surfaces worked out by hand. A Placed describes the
 * shape; MakeShape and PoseOf turn it into a Bullet shape and transform, which Ours and Bullets
 * both use, so the two answers concern the same geometry. Each returns a Cast, whose fraction runs
 * from 0 at the ray's start to 1 at its end. ShapeRayAgrees allows for Bullet's coarse stop, while
 * ShapeRayExact takes the cases within that coarseness.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "backends/bullet/BulletShapeRay.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

enum class Kind { Box, Sphere, Capsule };

// A shape as the simulation makes them: box half extents, sphere radius, capsule radius and
// half cylinder length; turned `degrees` about `axis` and placed at `at`.
struct Placed {
  Kind kind;
  // What the components mean depends on kind: a sphere reads x alone, a capsule x and y, a box all
  // three.
  btVector3 size;
  btVector3 at;
  btVector3 axis = btVector3(0, 1, 0);
  float degrees = 0;
};

std::unique_ptr<btCollisionShape> MakeShape(const Placed& p) {
  switch (p.kind) {
    case Kind::Box: {
      auto box = std::make_unique<btBoxShape>(p.size);
      // The margin must stay smaller than the thinnest half extent. kButtonFace is only 0.005 deep
      // on each side, so it gets 0.0025 instead of 0.04; kCrate, at 0.3, keeps 0.04.
      box->setMargin(std::min(0.04f, 0.5f * p.size.minAxis()));
      return box;
    }
    case Kind::Sphere:
      return std::make_unique<btSphereShape>(p.size.x());
    case Kind::Capsule:
      // Bullet takes the full length between the cap centres, without the caps, and stands the
      // capsule along y. kCrewmate's 0.3 and 0.2 give a cylinder 0.4 long and a capsule 1.0 high.
      return std::make_unique<btCapsuleShape>(p.size.x(), 2 * p.size.y());
  }
  return nullptr;
}

btTransform PoseOf(const Placed& p) {
  // The axis is normalized because cases give it at any length, such as (1, 2, 0.5) for
  // kTiltedWall.
  return btTransform(btQuaternion(p.axis.normalized(), p.degrees * SIMD_RADS_PER_DEG), p.at);
}

struct Cast {
  bool hit = false;
  // Fraction and normal count only when hit is true; the tests return on a miss before comparing
  // them.
  float fraction = 1;
  btVector3 normal{0, 0, 0};
};

Cast Ours(const Placed& p, const btVector3& from, const btVector3& to) {
  const auto shape = MakeShape(p);
  BulletShapeRay::Entry entry;
  Cast cast;
  cast.hit = BulletShapeRay(from, to).Enters(*shape, PoseOf(p), entry);
  cast.fraction = entry.fraction;
  cast.normal = entry.normal;
  return cast;
}

Cast Bullets(const Placed& p, const btVector3& from, const btVector3& to) {
  const auto shape = MakeShape(p);
  btCollisionObject object;
  // The object keeps a bare pointer to the shape and does not own it; shape is declared first and
  // so outlives it.
  object.setCollisionShape(shape.get());
  object.setWorldTransform(PoseOf(p));
  btCollisionWorld::ClosestRayResultCallback closest(from, to);
  // Tests this one object directly, without building a collision world. The ray is passed as two
  // poses, of which only the origins matter here, hence the identity rotations.
  btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                  btTransform(btQuaternion::getIdentity(), to), &object, shape.get(),
                                  object.getWorldTransform(), closest);
  return {closest.hasHit(), closest.m_closestHitFraction, closest.m_hitNormalWorld};
}

struct RayCase {
  const char* name;
  Placed shape;
  btVector3 from, to;
  bool hits;
};

void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }

class ShapeRayAgrees : public ::testing::TestWithParam<RayCase> {};

// Bullet's convex cast stops anywhere within a centimetre before the surface, with a normal
// from its last step: these cases keep clear of edges by more than that.
TEST_P(ShapeRayAgrees, WithBulletsConvexCast) {
  const RayCase& c = GetParam();
  const Cast bullet = Bullets(c.shape, c.from, c.to);
  const Cast ours = Ours(c.shape, c.from, c.to);
  // Bullet is held to the table first, so a case whose ray no longer does what it was written for
  // fails here instead of passing because both tests agree on the wrong outcome.
  ASSERT_EQ(bullet.hit, c.hits) << "the case no longer shows what its name says";
  ASSERT_EQ(ours.hit, bullet.hit);
  if (!ours.hit) return;
  const float length = (c.to - c.from).length();
  // Multiplying by the length turns fractions into distances, so the tolerance is the same for
  // short and long rays: Bullet's centimetre plus a little for rounding.
  EXPECT_NEAR(ours.fraction * length, bullet.fraction * length, 0.011f);
  EXPECT_GE(ours.fraction, bullet.fraction - 1e-5f) << "Bullet stops short of the surface, never past it";
  EXPECT_NEAR(ours.normal.length(), 1.0f, 1e-5f);
  // A dot product of 0.99 allows about 8 degrees between the normals, room for the rough one from
  // Bullet.
  EXPECT_GT(ours.normal.dot(bullet.normal), 0.99f) << "ours " << ours.normal.x() << " " << ours.normal.y() << " "
                                                   << ours.normal.z();
}

const btVector3 kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);
// Rests on y = 0, with its top at 0.8 and its near face at z = 4.7.
const Placed kCrate{Kind::Box, btVector3(0.5f, 0.4f, 0.3f), btVector3(0, 0.4f, 5)};
const Placed kTurnedCrate{Kind::Box, btVector3(0.5f, 0.4f, 0.3f), btVector3(0, 0.4f, 5), kY, 35};
const Placed kTiltedWall{Kind::Box, btVector3(2, 1.2f, 0.1f), btVector3(1, 1, 6), btVector3(1, 2, 0.5f), 50};
const Placed kButtonFace{Kind::Box, btVector3(0.3f, 0.3f, 0.005f), btVector3(0, 1.6f, 4), kX, 20};
const Placed kBall{Kind::Sphere, btVector3(0.5f, 0, 0), btVector3(0.5f, 1, 5)};
// Stands from y = 0 to 1, with the cap centres at y = 0.3 and 0.7.
const Placed kCrewmate{Kind::Capsule, btVector3(0.3f, 0.2f, 0), btVector3(0, 0.5f, 5)};
// Turned 90 degrees about x, its long axis lies along z and reaches from 4.1 to 5.9.
const Placed kLyingCapsule{Kind::Capsule, btVector3(0.3f, 0.6f, 0), btVector3(0, 0.5f, 5), kX, 90};

// The misses keep their distance from the surface: "BoxTooShort" ends 0.2 before the face at 4.7,
// and "CapsuleMissedOverTheCap" passes 0.05 above the top at 1.0. In "TurnedBoxMissedCorner" the
// crate turned by 35 degrees reaches x = 0.5 cos 35 + 0.3 sin 35 = 0.58, short of the ray's 0.7.
// Rays that start inside a shape count as misses.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeRayAgrees,
    ::testing::Values(
        RayCase{"BoxHeadOn", kCrate, btVector3(0, 0.4f, 0), btVector3(0, 0.4f, 10), true},
        RayCase{"BoxFromAbove", kCrate, btVector3(0.1f, 6, 5.1f), btVector3(0.1f, -1, 5.1f), true},
        RayCase{"BoxSlanting", kCrate, btVector3(-3, 2, 1), btVector3(1, 0, 6), true},
        RayCase{"BoxBeside", kCrate, btVector3(0.6f, 0.4f, 0), btVector3(0.6f, 0.4f, 10), false},
        RayCase{"BoxTooShort", kCrate, btVector3(0, 0.4f, 0), btVector3(0, 0.4f, 4.5f), false},
        RayCase{"BoxFromInside", kCrate, btVector3(0.1f, 0.5f, 5), btVector3(0.1f, 0.5f, 10), false},
        RayCase{"BoxAway", kCrate, btVector3(0, 0.4f, 4), btVector3(0, 0.4f, -10), false},
        RayCase{"TurnedBoxHeadOn", kTurnedCrate, btVector3(0, 0.4f, 0), btVector3(0, 0.4f, 10), true},
        RayCase{"TurnedBoxFromTheSide", kTurnedCrate, btVector3(-6, 0.3f, 5.1f), btVector3(6, 0.3f, 5.1f), true},
        RayCase{"TurnedBoxMissedCorner", kTurnedCrate, btVector3(0.7f, 0.4f, 0), btVector3(0.7f, 0.4f, 10), false},
        RayCase{"TiltedWall", kTiltedWall, btVector3(0, 5, -2), btVector3(1.5f, 0.5f, 10), true},
        RayCase{"TiltedWallFromBehind", kTiltedWall, btVector3(0, 1, 14), btVector3(1, 1, 0), true},
        RayCase{"ButtonFace", kButtonFace, btVector3(0, 6, -3), btVector3(0, 1.6f, 4), true},
        RayCase{"ButtonFaceMissed", kButtonFace, btVector3(0, 6, -3), btVector3(0.5f, 1.6f, 4), false},
        RayCase{"SphereHeadOn", kBall, btVector3(0.5f, 1, 0), btVector3(0.5f, 1, 10), true},
        RayCase{"SphereOffCentre", kBall, btVector3(0.2f, 0.8f, 0), btVector3(0.2f, 0.8f, 10), true},
        RayCase{"SphereMissed", kBall, btVector3(1.1f, 1, 0), btVector3(1.1f, 1, 10), false},
        RayCase{"SphereFromInside", kBall, btVector3(0.5f, 1, 5), btVector3(0.5f, 1, 10), false},
        RayCase{"CapsuleSide", kCrewmate, btVector3(0, 0.5f, 0), btVector3(0, 0.5f, 10), true},
        RayCase{"CapsuleTopCap", kCrewmate, btVector3(0.1f, 6, 5), btVector3(0.1f, -1, 5), true},
        RayCase{"CapsuleBottomCapSlanting", kCrewmate, btVector3(0, -3, 2), btVector3(0, 1, 6), true},
        RayCase{"CapsuleFromAboveTheCamera", kCrewmate, btVector3(0, 5, -2), btVector3(0, 0.6f, 5), true},
        RayCase{"CapsuleMissedOverTheCap", kCrewmate, btVector3(0, 1.05f, 0), btVector3(0, 1.05f, 10), false},
        RayCase{"CapsuleFromInside", kCrewmate, btVector3(0, 0.65f, 5), btVector3(0, 0.65f, 10), false},
        RayCase{"LyingCapsuleAlongItsAxis", kLyingCapsule, btVector3(0, 0.5f, -2), btVector3(0, 0.5f, 10), true},
        RayCase{"LyingCapsuleAcross", kLyingCapsule, btVector3(-4, 0.5f, 5.3f), btVector3(4, 0.5f, 5.3f), true}),
    CaseName());

struct ExactCase {
  const char* name;
  Placed shape;
  btVector3 from, to;
  bool hit;
  float fraction;     // when hit
  btVector3 normal;  // when hit
};

void PrintTo(const ExactCase& c, std::ostream* os) { *os << c.name; }

class ShapeRayExact : public ::testing::TestWithParam<ExactCase> {};

// Where Bullet's cast is rough (it meets anything passing within a centimetre, and nothing that
// starts that close), the exact test answers for the true surface.
TEST_P(ShapeRayExact, MeetsTheTrueSurface) {
  const ExactCase& c = GetParam();
  const Cast ours = Ours(c.shape, c.from, c.to);
  // Bullet is not asked here; the table alone holds the expected answer.
  ASSERT_EQ(ours.hit, c.hit);
  if (!c.hit) return;
  EXPECT_NEAR(ours.fraction, c.fraction, 1e-5f);
  // The distance between the two vectors checks direction and unit length at once.
  EXPECT_NEAR(ours.normal.distance(c.normal), 0.0f, 1e-5f);
}

const Placed kCube{Kind::Box, btVector3(0.5f, 0.5f, 0.5f), btVector3(0, 0, 5)};
// Turned by 45 degrees, the cube points an edge at the ray, at z = 5 - 0.7071 = 4.2929.
const Placed kDiamond{Kind::Box, btVector3(0.5f, 0.5f, 0.5f), btVector3(0, 0, 5), kY, 45};
const float kHalfDiagonal = 0.70710678f;

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeRayExact,
    ::testing::Values(
        ExactCase{"GrazesBesideAnEdge", kCube, btVector3(0.505f, 0, 0), btVector3(0.505f, 0, 10), false, 0, {}},
        ExactCase{"ClipsInsideAnEdge", kCube, btVector3(0.495f, 0, 0), btVector3(0.495f, 0, 10), true, 0.45f, -kZ},
        ExactCase{"RunsAlongAFaceOutside", kCube, btVector3(0, 0.5001f, 0), btVector3(0, 0.5001f, 10), false, 0, {}},
        ExactCase{"StartsJustInFront", kCube, btVector3(0, 0, 4.495f), btVector3(0, 0, 5.495f), true, 0.005f, -kZ},
        ExactCase{"StartsOnTheFace", kCube, btVector3(0, 0, 4.5f), btVector3(0, 0, 6), false, 0, {}},
        ExactCase{"StopsJustShort", kCube, btVector3(0, 0, 0), btVector3(0, 0, 4.499f), false, 0, {}},
        ExactCase{"EndsOnTheFace", kCube, btVector3(0, 0, 0), btVector3(0, 0, 4.5f), true, 1.0f, -kZ},
        ExactCase{"StraightDown", kCube, btVector3(0.2f, 3, 5.2f), btVector3(0.2f, -1, 5.2f), true, 0.625f, kY},
        ExactCase{"TurnedBoxFace", kDiamond, btVector3(-0.2f, 0, 0), btVector3(-0.2f, 0, 10), true,
                  (5 - kHalfDiagonal + 0.2f) / 10, btVector3(-kHalfDiagonal, 0, -kHalfDiagonal)},
        ExactCase{"SphereTouchingItsSide", kBall, btVector3(1.0f, 1, 0), btVector3(1.0f, 1, 10), true, 0.5f, kX},
        ExactCase{"StartsOnTheSphere", kBall, btVector3(0.5f, 1, 4.5f), btVector3(0.5f, 1, 10), false, 0, {}},
        ExactCase{"SphereJustPast", kBall, btVector3(1.005f, 1, 0), btVector3(1.005f, 1, 10), false, 0, {}},
        ExactCase{"CapsuleSideExactly", kCrewmate, btVector3(0, 0.6f, 0), btVector3(0, 0.6f, 10), true, 0.47f, -kZ},
        ExactCase{"CapsuleCapTop", kCrewmate, btVector3(0, 3, 5), btVector3(0, 0, 5), true, 2.0f / 3, kY},
        ExactCase{"CapsuleCapBelowTheSide", kCrewmate, btVector3(0, 0.1f, 0), btVector3(0, 0.1f, 10), true,
                  (5 - 0.22360680f) / 10, btVector3(0, -0.2f / 0.3f, -0.22360680f / 0.3f)},
        ExactCase{"CapsuleGrazed", kCrewmate, btVector3(0.305f, 0.5f, 0), btVector3(0.305f, 0.5f, 10), false, 0, {}}),
    CaseName());

}  // namespace
}  // namespace ch::test
