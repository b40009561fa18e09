#include "NavigationFixture.h"

namespace ch::test {
namespace {

struct OffMeshCase {
  const char* name;
  Vec3 destination;
};

// A destination that is not on the mesh sends the agent to the nearest point it can reach.
class OffMeshDestinationTest : public NavigationFixture, public ::testing::WithParamInterface<OffMeshCase> {};

TEST_P(OffMeshDestinationTest, AgentRestsAtTheNearestMeshPoint) {
  AddFloor(20, 12);
  AddBox<NavObstacle>("Console", Vec3(4, kFloorY + 0.5f, 0), Vec3(1, 1, 1));
  NavMeshAgent* agent = AddAgent("Crew", -5, 0);
  Build();
  std::optional<Vec3> nearest = NavMesh::NearestPoint(GetParam().destination);
  ASSERT_TRUE(nearest);
  agent->SetDestination(GetParam().destination);
  ASSERT_TRUE(RunUntil([&] { return Resting(*agent); }, 10));
  EXPECT_LE(Flat(agent->transform().position(), *nearest), 0.06f);
  EXPECT_FLOAT_EQ(agent->transform().position().y, kFloorY);
}

INSTANTIATE_TEST_SUITE_P(Destinations, OffMeshDestinationTest,
                         ::testing::Values(OffMeshCase{"BeyondTheFloorEdge", Vec3(15, kFloorY, 2)},
                                           OffMeshCase{"InsideAConsole", Vec3(4, kFloorY, 0.1f)},
                                           OffMeshCase{"HighAboveTheFloor", Vec3(-2, 3, 2)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavigationFixture, NearestPointOfAPointBeyondTheEdgeLiesOnTheErodedEdge) {
  AddFloor(20, 12);
  Build();
  std::optional<Vec3> nearest = NavMesh::NearestPoint(Vec3(15, 0, 2));
  ASSERT_TRUE(nearest);
  // The mesh keeps at least the agent radius (0.3) off the edge at x = 10, rounded to whole cells.
  EXPECT_LE(nearest->x, 9.7f);
  EXPECT_GE(nearest->x, 9.2f);
  EXPECT_NEAR(nearest->z, 2.0f, 1e-3f);
  EXPECT_FLOAT_EQ(nearest->y, kFloorY);
}

}  // namespace
}  // namespace ch::test
