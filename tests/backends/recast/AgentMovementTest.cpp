/*
 * Checks how agents walk on a built mesh: round a wall, to rest within the stopping distance,
 * stopping when told, holding their place, turning and keeping to their speed. The tests set a
 * destination and run frames until the agent rests or time runs out. Several also watch the
 * transform on the way, since the end position alone would not show a crossed wall or a shove.
 */
#include <cmath>

#include "NavigationFixture.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

class AgentMovementTest : public NavigationFixture {};

TEST_F(AgentMovementTest, WalksAroundAWallToItsSpotAndRestsThere) {
  AddFloor(20, 12);
  AddWall(0, 0, 0.5f, 8);  // gaps at both ends, z beyond ±4
  NavMeshAgent* agent = AddAgent("Crew", -4, 0);
  Build();
  const Vec3 spot(4, kFloorY, 0);
  agent->SetDestination(spot);
  Transform& body = agent->transform();
  bool crossedWall = false;
  auto watch = [&] {
    Vec3 p = body.position();
    // The wall covers x within ±0.25 and z within ±4. With the agent radius of 0.3 the mesh begins
    // at about 0.55 and 4.3, so the limits 0.45 and 4.2 leave a little room for cutting corners.
    if (std::abs(p.x) < 0.45f && std::abs(p.z) < 4.2f) crossedWall = true;
  };
  ASSERT_TRUE(ArrivesAt(*agent, spot, 10, watch));
  EXPECT_FALSE(crossedWall);
  EXPECT_LE(agent->remainingDistance(), 0.3f);
  EXPECT_FLOAT_EQ(body.position().y, kFloorY);

  Vec3 arrivedAt = body.position();
  // Positions are compared exactly after another second, so even a slow drift at the spot would
  // fail.
  Seconds(1);
  EXPECT_EQ(agent->velocity(), Vec3(0.0f));
  EXPECT_EQ(body.position(), arrivedAt);
}

// One stopping distance and spot height, with the range in which the agent must come to rest.
struct ArrivalCase {
  const char* name;
  float stoppingDistance;
  float spotHeight;         // above the floor
  float nearest, farthest;  // expected 3D distance to the spot at rest
};

class ArrivalTest : public NavigationFixture, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(ArrivalTest, RestsWithinStoppingDistanceOfTheSpot) {
  const ArrivalCase& c = GetParam();
  AddFloor(20, 20);
  NavMeshAgent* agent = AddAgent("Crew", -5, -2, c.stoppingDistance);
  Build();
  const Vec3 spot(5, kFloorY + c.spotHeight, 3);
  agent->SetDestination(spot);
  ASSERT_TRUE(RunUntil([&] { return Resting(*agent); }, 10));
  float distance = Distance(agent->transform().position(), spot);
  EXPECT_GE(distance, c.nearest);
  EXPECT_LE(distance, c.farthest);
}

// A spot 0.113 above the floor can never be nearer than 0.113, hence that lower bound. The other
// lower bounds catch an agent that walks in further than it needs: with a stopping distance of 1
// it must rest between 0.9 and 1.
INSTANTIATE_TEST_SUITE_P(Spots, ArrivalTest,
                         ::testing::Values(ArrivalCase{"OnTheFloor", 0.3f, 0.0f, 0.2f, 0.3f},
                                           ArrivalCase{"SpotAboveTheFloor", 0.3f, 0.113f, 0.113f, 0.3f},
                                           ArrivalCase{"LongStoppingDistance", 1.0f, 0.0f, 0.9f, 1.0f},
                                           ArrivalCase{"NoStoppingDistance", 0.0f, 0.0f, 0.0f, 0.05f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AgentMovementTest, StopsAtOnceWhenToldAndGoesOnWhenReleased) {
  AddFloor(20, 20);
  NavMeshAgent* agent = AddAgent("Crew", -8, 0);
  Build();
  const Vec3 spot(8, kFloorY, 0);
  agent->SetDestination(spot);
  Seconds(0.5f);
  ASSERT_GT(Magnitude(agent->velocity()), 0.0f);

  agent->isStopped = true;
  // No frame runs between setting the flag and this check, so the velocity must read zero at once.
  EXPECT_EQ(agent->velocity(), Vec3(0.0f));
  Vec3 stoppedAt = agent->transform().position();
  bool moved = false;
  // The condition is never true, so this runs for the whole second while the callback compares
  // positions.
  RunUntil([] { return false; }, 1, [&] { moved |= agent->transform().position() != stoppedAt; });
  EXPECT_FALSE(moved);
  EXPECT_EQ(agent->velocity(), Vec3(0.0f));

  agent->isStopped = false;
  // The destination is not set again: it must outlast the stop, so that clearing the flag is
  // enough to walk on.
  Frames(3);
  EXPECT_GT(Magnitude(agent->velocity()), 0.0f);
  EXPECT_TRUE(ArrivesAt(*agent, spot, 10));
}

TEST_F(AgentMovementTest, StoppedAgentHoldsItsPlaceWhenAnotherWalksIntoIt) {
  AddFloor(20, 20);
  NavMeshAgent* standing = AddAgent("Standing", 0, 0);
  NavMeshAgent* walker = AddAgent("Walker", -6, 0);
  Build();
  // The standing agent is at the origin, on the straight way from x = -6 to 6, so the walker has
  // to go round it.
  standing->isStopped = true;
  walker->SetDestination(Vec3(6, kFloorY, 0));
  Vec3 held = standing->transform().position();
  bool shoved = false;
  RunUntil([&] { return Resting(*walker); }, 10,
           [&] { shoved |= Distance(standing->transform().position(), held) > 1e-4f; });
  EXPECT_FALSE(shoved);
  EXPECT_LE(Distance(walker->transform().position(), Vec3(6, kFloorY, 0)), 0.3f);
}

class FacingTest : public NavigationFixture, public ::testing::WithParamInterface<Vec2> {};

TEST_P(FacingTest, TurnsToFaceItsMovement) {
  AddFloor(20, 20);
  NavMeshAgent* agent = AddAgent("Crew", 0, 0);
  Build();
  Vec2 dir = glm::normalize(GetParam());
  // A Vec2's y is the world's z here. With dir normalized the spot is 7 away in each case, inside
  // the floor's half width of 10.
  agent->SetDestination(Vec3(dir.x * 7, kFloorY, dir.y * 7));
  Seconds(0.5f);
  Vec3 forward = agent->transform().forward();
  // The dot product of two directions on the floor; above 0.99 means they are less than about 8
  // degrees apart.
  EXPECT_GT(forward.x * dir.x + forward.z * dir.y, 0.99f);
  EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
}

// Test names may not hold minus signs or points, so the printed numbers are tidied.
INSTANTIATE_TEST_SUITE_P(Directions, FacingTest,
                         ::testing::Values(Vec2(1, 0), Vec2(0, -1), Vec2(-1, 1), Vec2(-1, -0.2f)),
                         [](const auto& info) { return CaseName::Tidy("Towards_" + ::testing::PrintToString(info.param.x) + "_" + ::testing::PrintToString(info.param.y)); });

class SpeedTest : public NavigationFixture, public ::testing::WithParamInterface<float> {};

TEST_P(SpeedTest, NeverOutrunsItsSpeed) {
  const float speed = GetParam();
  AddFloor(40, 10);
  NavMeshAgent* agent = AddAgent("Crew", -18, 0);
  agent->speed = speed;
  Build();
  agent->SetDestination(Vec3(18, kFloorY, 0));
  Vec3 last = agent->transform().position();
  float fastest = 0;
  for (int step = 0; step < 150; ++step) {
    // Each distance is then the travel of exactly one step, and dividing by the step gives the
    // speed; with two steps in a frame it would read double.
    Frame(Runtime::kFixedStep);  // one fixed step a frame
    Vec3 now = agent->transform().position();
    fastest = std::max(fastest, Distance(now, last) / Runtime::kFixedStep);
    last = now;
  }
  EXPECT_LE(fastest, speed * 1.01f);
  // Without a lower bound an agent that never moved would pass too.
  EXPECT_GE(fastest, speed * 0.95f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, SpeedTest, ::testing::Values(1.0f, 2.5f, 5.0f),
                         [](const auto& info) { return CaseName::Tidy(::testing::PrintToString(info.param) + "UnitsASecond"); });

}  // namespace
}  // namespace ch::test
