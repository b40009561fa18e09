#include <cstring>

#include "PhysicsFixture.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

const Vec3 kEye(0, 6, -6);

// Scenery around a spot, seen from an eye above and behind it, as the sightline casts see a player:
// walls on both trees of the broadphase, a wall reaching far out of the box, twins standing in
// one place (equally near: which one comes first shows the order of the walk), a trigger, and a
// body of two parts.
class ReachingBatch : public PhysicsFixture {
 protected:
  void SetUp() override {
    PhysicsFixture::SetUp();
    Floor(0.0f);
    Box(Object("Wall", Vec3(0, 1, -2)), Vec3(3, 2, 0.3f));
    Box(Object("TwinA", Vec3(1, 1, -1)), Vec3(0.5f));
    Box(Object("TwinB", Vec3(1, 1, -1)), Vec3(0.5f));
    Box(Object("Long", Vec3(-1, 0.5f, 0)), Vec3(0.3f, 1, 60));
    Sphere(Object("Trigger", Vec3(0, 1, -3)), 0.6f, true);
    GameObject* crate = Object("Crate", Vec3(-0.5f, 1, -1));
    Body(crate, true, false);
    Box(Object("Lid", Vec3(0, 0.4f, 0), crate), Vec3(0.6f, 0.2f, 0.6f));
    Box(Object("Side", Vec3(0.3f, 0, 0), crate), Vec3(0.2f, 0.6f, 0.6f));
    Frames(3);  // the still walls settle into the broadphase's tree for resting objects
    mover = Object("Mover", Vec3(0.5f, 1, -4));
    Box(mover, Vec3(1, 1, 0.2f));
    Frames(1);
  }
  // Points over the spot, as the sightline spreads them over a body.
  static std::vector<Vec3> Targets() {
    std::vector<Vec3> points;
    for (float height : {0.15f, 0.6f, 1.05f})
      for (float side : {-1.0f, 0.0f, 1.0f}) points.push_back(Vec3(side, height, 0));
    return points;
  }
  // The box that holds the eye and the points.
  static RayReach ReachOf(const std::vector<Vec3>& points) {
    RayReach reach{kEye, kEye};
    for (Vec3 p : points) {
      reach.min = glm::min(reach.min, p);
      reach.max = glm::max(reach.max, p);
    }
    return reach;
  }
  // Every hit of the casts, collider and exact distance and normal, one line each.
  static std::string Casts(const std::vector<Vec3>& points, float beyond) {
    std::string out;
    for (Vec3 point : points) {
      const float length = Distance(kEye, point) + beyond;
      std::array<RaycastHit, 8> hits;
      const Ray ray{kEye, (point - kEye) / Distance(kEye, point)};
      const std::size_t found = Physics::RaycastAll(ray, length, Physics::kAllLayers, hits, QueryTriggers::Collide);
      for (std::size_t i = 0; i < found; ++i) {
        std::uint32_t bits[4];
        std::memcpy(&bits[0], &hits[i].distance, 4);
        std::memcpy(&bits[1], &hits[i].normal, 12);
        out += hits[i].collider->gameObject().name + " " + std::to_string(bits[0]) + " " + std::to_string(bits[1]) +
               " " + std::to_string(bits[2]) + " " + std::to_string(bits[3]) + "\n";
      }
      out += "|\n";
    }
    return out;
  }
  GameObject* mover = nullptr;
};

struct ReachCase {
  const char* name;
  float beyond;  // how far each cast goes past its point: beyond the box, it is not held
};

void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }

class ReachingBatchCasts : public ReachingBatch, public ::testing::WithParamInterface<ReachCase> {};

// Inside the box or not, a cast of a reaching batch meets what it meets without one, in the same
// order, at the same distances.
TEST_P(ReachingBatchCasts, MeetWhatCastsWithoutAReachMeet) {
  const std::vector<Vec3> points = Targets();
  const std::string alone = Casts(points, GetParam().beyond);
  ASSERT_NE(alone.find("TwinB"), std::string::npos) << "the scene is seen";
  ASSERT_NE(alone.find("Lid"), std::string::npos) << alone;
  const RayBatch still(ReachOf(points));
  EXPECT_EQ(Casts(points, GetParam().beyond), alone);
}

INSTANTIATE_TEST_SUITE_P(Casts, ReachingBatchCasts,
                         ::testing::Values(ReachCase{"HeldByTheBox", 0.0f}, ReachCase{"LeavingTheBox", 3.0f}),
                         CaseName());

// What moved since the last step is met where it is now, by a reaching batch too.
TEST_F(ReachingBatch, MeetsWhatMovedIntoTheBoxSinceTheLastStep) {
  const std::vector<Vec3> points = Targets();
  mover->transform().SetLocalPosition(Vec3(0, 1.5f, -1.5f));
  const std::string alone = Casts(points, 0.0f);
  ASSERT_NE(alone.find("Mover"), std::string::npos);
  const RayBatch still(ReachOf(points));
  EXPECT_EQ(Casts(points, 0.0f), alone);
}

TEST(RayBatchReach, IsTheOutermostBatchsWhileItRuns) {
  EXPECT_FALSE(RayBatch::reach());
  {
    const RayBatch outer(RayReach{Vec3(-1), Vec3(1)});
    {
      const RayBatch inner(RayReach{Vec3(5), Vec3(6)});
      ASSERT_TRUE(RayBatch::reach());
      EXPECT_EQ(RayBatch::reach()->max, Vec3(1));
    }
    ASSERT_TRUE(RayBatch::reach());
    EXPECT_EQ(RayBatch::reach()->min, Vec3(-1));
  }
  EXPECT_FALSE(RayBatch::reach());
  const RayBatch plain;
  EXPECT_FALSE(RayBatch::reach());
}

}  // namespace
}  // namespace ch::test
