/*
 * Checks that a closed gate holds back both path queries and walking agents, and that it can be
 * switched after the mesh is built. NavGateFixture lays out the rooms and puts the agent on the
 * side where x is negative; the tests then set the gate and watch whether the agent passes x = 0.
 * The last test has a second doorway and lays out its own floor.
 */
#include "NavigationFixture.h"

namespace ch::test {
namespace {

// Two rooms joined by one doorway at x = 0, z in [-1, 1], with a gate over it.
class NavGateFixture : public NavigationFixture {
 protected:
  // Call this before using gate or agent, which are null until then. The gate is set before Build,
  // so the mesh is made with it in that state. The walls cover z from -6 to -1 and from 1 to 6
  // while the floor ends at ±5, which leaves the doorway as the only way across.
  void BuildRooms(bool gateOpen) {
    AddFloor(16, 10);
    AddWall(0, -3.5f, 0.4f, 5);
    AddWall(0, 3.5f, 0.4f, 5);
    gate = AddBox<NavGate>("Door", Vec3(0, kFloorY, 0), Vec3(1, 1, 2));
    gate->SetOpen(gateOpen);
    agent = AddAgent("Crew", -5, 0);
    Build();
  }
  bool ReachesTheFarRoom(float seconds) {
    return ArrivesAt(*agent, kFarSpot, seconds);
  }
  const Vec3 kFarSpot{5, kFloorY, 0};
  NavGate* gate = nullptr;
  NavMeshAgent* agent = nullptr;
};

// The gate's state during the build and after it, and whether the far room can then be reached. In
// the cases below the outcome follows the later state alone.
struct GateCase {
  const char* name;
  bool openAtBuild;
  bool openAfterBuild;
  bool through;
};

class NavGateTest : public NavGateFixture, public ::testing::WithParamInterface<GateCase> {};

TEST_P(NavGateTest, PathAndAgentPassOnlyAnOpenGate) {
  const GateCase& c = GetParam();
  BuildRooms(c.openAtBuild);
  gate->SetOpen(c.openAfterBuild);
  std::vector<Vec3> corners;
  EXPECT_EQ(NavMesh::FindPath(agent->transform().position(), kFarSpot, corners), c.through);
  // A failed search still gives corners: a partial path that ends on the agent's own side.
  ASSERT_FALSE(corners.empty());
  EXPECT_EQ(corners.back().x > 0, c.through);

  agent->SetDestination(kFarSpot);
  bool crossed = false;
  // Watched on the way as well, since an agent that slipped through and came back would look right
  // at the end.
  ASSERT_TRUE(RunUntil([&] { return Resting(*agent); }, 10, [&] { crossed |= agent->transform().position().x > 0; }));
  EXPECT_EQ(crossed, c.through);
  EXPECT_EQ(Distance(agent->transform().position(), kFarSpot) <= 0.3f, c.through);
}

INSTANTIATE_TEST_SUITE_P(States, NavGateTest,
                         ::testing::Values(GateCase{"Open", true, true, true},
                                           GateCase{"ClosedInTheScene", false, false, false},
                                           GateCase{"ClosedAfterTheBuild", true, false, false},
                                           GateCase{"OpenedAfterTheBuild", false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavGateFixture, StrandedAgentWalksOnOnceTheGateOpens) {
  BuildRooms(false);
  agent->SetDestination(kFarSpot);
  ASSERT_TRUE(RunUntil([&] { return Resting(*agent); }, 10));
  ASSERT_LT(agent->transform().position().x, 0.0f);

  gate->SetOpen(true);
  EXPECT_TRUE(gate->isOpen());
  // No new destination is given; the agent must take up its old one by itself once the gate is
  // open.
  EXPECT_TRUE(ReachesTheFarRoom(10));
}

TEST_F(NavGateFixture, GateClosingAheadOfAWalkingAgentKeepsItOut) {
  BuildRooms(true);
  agent->SetDestination(kFarSpot);
  // The agent must already be walking by a path through the open gate, so that closing it affects
  // a path in use.
  Seconds(0.5f);
  ASSERT_GT(Magnitude(agent->velocity()), 0.0f);

  gate->SetOpen(false);
  bool crossed = false;
  ASSERT_TRUE(RunUntil([&] { return Resting(*agent); }, 10, [&] { crossed |= agent->transform().position().x > 0; }));
  EXPECT_FALSE(crossed);
}

TEST_F(NavigationFixture, ClosedGateSendsAgentsRoundByAnotherDoorway) {
  AddFloor(16, 12);
  AddWall(0, -3.5f, 0.4f, 5);  // gated doorway at z in [-1, 1]
  AddWall(0, 2, 0.4f, 2);      // open doorway at z in [3, 5]
  // Covers z from 5 to the floor's edge at 6, so the open doorway has an end on both sides.
  AddWall(0, 5.5f, 0.4f, 1);
  AddBox<NavGate>("Door", Vec3(0, kFloorY, 0), Vec3(1, 1, 2))->SetOpen(false);
  NavMeshAgent* agent = AddAgent("Crew", -5, 0);
  Build();
  const Vec3 spot(5, kFloorY, 0);
  std::vector<Vec3> corners;
  ASSERT_TRUE(NavMesh::FindPath(agent->transform().position(), spot, corners));
  // Round the wall's end at z = 3 the corners lie near x = ±0.5, z = 3.3, with the agent radius
  // added. Each slanted part is about 5.6 long, and with 1 between them the way is about 12.2.
  EXPECT_GT(NavMesh::PathLength(corners), 12.0f);  // the straight way is 10

  agent->SetDestination(spot);
  float crossingZ = 0;
  Vec3 last = agent->transform().position();
  ASSERT_TRUE(ArrivesAt(*agent, spot, 15, [&] {
    Vec3 now = agent->transform().position();
    // Catches the move on which x changes sign and keeps the z there. If the agent never crossed,
    // crossingZ would stay 0 and fail the check below.
    if (last.x < 0 && now.x >= 0) crossingZ = now.z;
    last = now;
  }));
  EXPECT_GT(crossingZ, 3.0f);
}

}  // namespace
}  // namespace ch::test
