/*
 * Checks how agents join and leave the navigation mesh: made after the build, switched off and on,
 * warped, placed out of reach, or left when the scene goes. The tests lay a floor through
 * NavigationFixture, run frames and read back position and velocity. The last one writes a scene
 * file instead and lets the runtime make the mesh, gate and agent from it.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "NavigationFixture.h"

namespace ch::test {
namespace {

class AgentLifecycleTest : public NavigationFixture {};

TEST_F(AgentLifecycleTest, AgentMadeAfterTheBuildJoinsAndWalks) {
  AddFloor(20, 20);
  Build();
  NavMeshAgent* late = AddAgent("Late", -3, 0);
  EXPECT_TRUE(late->isOnNavMesh());
  late->SetDestination(Vec3(3, kFloorY, 0));
  EXPECT_TRUE(ArrivesAt(*late, Vec3(3, kFloorY, 0), 5));
}

TEST_F(AgentLifecycleTest, DeactivatedAgentLeavesAndComesBackWhereItIs) {
  AddFloor(20, 20);
  NavMeshAgent* agent = AddAgent("Crew", -6, 0);
  Build();
  const Vec3 spot(6, kFloorY, 0);
  agent->SetDestination(spot);
  Seconds(0.5f);
  // No frame runs before the checks, so switching the object off must take the agent off the mesh
  // and clear its velocity at once.
  agent->gameObject().SetActive(false);
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_EQ(agent->velocity(), Vec3(0.0f));

  // Moved while it is off, the agent must rejoin where its transform now stands, not where it left
  // the mesh.
  agent->transform().SetLocalPosition(Vec3(0, kFloorY, 5));
  agent->gameObject().SetActive(true);
  EXPECT_TRUE(agent->isOnNavMesh());
  Frames(1);
  EXPECT_LT(Flat(agent->transform().position(), Vec3(0, kFloorY, 5)), 0.1f);
  // The destination was set before the agent was switched off and is not set again, so it must
  // have been kept.
  EXPECT_TRUE(ArrivesAt(*agent, spot, 10));
}

TEST_F(AgentLifecycleTest, WarpMovesAtOnceAndTheAgentWalksOn) {
  AddFloor(20, 20);
  AddWall(0, 0, 0.5f, 4);
  NavMeshAgent* agent = AddAgent("Crew", -6, 0);
  Build();
  const Vec3 spot(6, kFloorY, 0);
  agent->SetDestination(spot);
  Seconds(0.3f);

  ASSERT_TRUE(agent->Warp(Vec3(0, kFloorY, 0)));  // inside the wall: lands beside it
  Vec3 landed = agent->transform().position();
  // The wall reaches x = ±0.25 and the mesh keeps the agent radius of 0.3 off it, so the agent
  // lands at least 0.55 from the middle. The ends of the wall are 2 away, so the short way out is
  // along x and z hardly changes.
  EXPECT_GT(std::abs(landed.x), 0.5f);
  EXPECT_LT(std::abs(landed.z), 0.1f);
  EXPECT_EQ(agent->velocity(), Vec3(0.0f));
  EXPECT_TRUE(ArrivesAt(*agent, spot, 10));
}

TEST_F(AgentLifecycleTest, AgentFarFromAnyFloorStaysOffTheMesh) {
  AddFloor(10, 10);
  NavMeshAgent* stray = AddAgent("Stray", 200, 200);
  Build();
  EXPECT_FALSE(stray->isOnNavMesh());
  // The floor ends 5 from the origin. An agent off the mesh may be given a destination, but it has
  // no effect: the position stays exactly as placed.
  stray->SetDestination(Vec3(0, kFloorY, 0));
  Frames(10);
  EXPECT_EQ(stray->transform().position(), Vec3(200, kFloorY, 200));
  EXPECT_EQ(stray->velocity(), Vec3(0.0f));
}

TEST_F(AgentLifecycleTest, LeavingTheSceneDropsMeshAndAgents) {
  AddFloor(10, 10);
  NavMeshAgent* agent = AddAgent("Crew", 0, 0);
  Build();
  ASSERT_TRUE(NavMesh::available());
  // Called directly rather than by changing scenes, so the agent still exists and can be asked
  // about the mesh it lost.
  navigation->SceneLeaving();
  EXPECT_FALSE(NavMesh::available());
  EXPECT_FALSE(agent->isOnNavMesh());
  agent->SetDestination(Vec3(3, kFloorY, 0));
  Frames(5);
  EXPECT_EQ(agent->transform().position(), Vec3(0, kFloorY, 0));
}

// A scene file names the components and their fields; loading it builds the mesh by itself.
TEST_F(AgentLifecycleTest, SceneFileBuildsMeshGateAndAgent) {
  namespace fs = std::filesystem;
  fs::path content = fs::temp_directory_path() / ("crewhunt_nav_" + std::to_string(::getpid()));
  fs::create_directories(content / "scenes");
  // The walls cover z from -6 to -1 and from 1 to 6 on a floor that ends at ±5, so the only way
  // across is the doorway that the closed gate fills. The floor's top is at -0.613 + 0.5 = -0.113,
  // the height at which the agent is placed.
  std::ofstream(content / "scenes" / "NavRoom.json") << R"({ "objects": [
    { "name": "Floor", "position": [0, -0.613, 0],
      "components": [ { "type": "NavFloor", "fields": { "size": [16, 1, 10] } } ] },
    { "name": "WallA", "position": [0, 0.487, -3.5],
      "components": [ { "type": "NavObstacle", "fields": { "size": [0.4, 1.2, 5] } } ] },
    { "name": "WallB", "position": [0, 0.487, 3.5],
      "components": [ { "type": "NavObstacle", "fields": { "size": [0.4, 1.2, 5] } } ] },
    { "name": "Door", "position": [0, -0.113, 0],
      "components": [ { "type": "NavGate", "fields": { "size": [1, 1, 2], "isOpen": false } } ] },
    { "name": "Crew", "position": [-5, -0.113, 0],
      "components": [ { "type": "NavMeshAgent", "fields": { "speed": 2, "stoppingDistance": 0.5 } } ] }
  ] })";
  // The fixture's runtime goes first; the same navigation system is then handed to a new runtime
  // that reads its scenes from the folder just written.
  runtime.reset();
  StartRuntime({content.string(), 1}, {navigation.get()});
  ASSERT_TRUE(runtime->LoadSceneNow("NavRoom"));
  fs::remove_all(content);

  NavMeshAgent* agent = runtime->Find("Crew")->GetComponent<NavMeshAgent>();
  NavGate* gate = runtime->Find("Door")->GetComponent<NavGate>();
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_EQ(agent->speed, 2.0f);
  EXPECT_EQ(agent->stoppingDistance, 0.5f);
  EXPECT_FALSE(gate->isOpen());
  std::vector<Vec3> corners;
  // The agent has joined the mesh, yet there is no full path until the gate opens; the mesh is not
  // built again in between.
  EXPECT_FALSE(NavMesh::FindPath(Vec3(-5, kFloorY, 0), Vec3(5, kFloorY, 0), corners));
  gate->SetOpen(true);
  EXPECT_TRUE(NavMesh::FindPath(Vec3(-5, kFloorY, 0), Vec3(5, kFloorY, 0), corners));
}

}  // namespace
}  // namespace ch::test
