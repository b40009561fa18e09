#pragma once
#include <vector>

#include "backends/recast/AgentCrowd.h"
#include "backends/recast/LoadedNavMesh.h"
#include "backends/recast/NavMeshBuilder.h"
#include "platform/navigation.h"

namespace ch {

// Navigation for the running scene: builds the mesh from the scene's NavFloor, NavObstacle and
// NavGate components once the scene is built, runs the agents' crowd in every fixed step, and
// drops both when the scene is left. The navigation components reach the installed one through
// Active().
class RecastNavigation : public NavigationWorld {
 public:
  explicit RecastNavigation(NavBuildSettings settings = {});
  ~RecastNavigation() override;
  RecastNavigation(const RecastNavigation&) = delete;
  RecastNavigation& operator=(const RecastNavigation&) = delete;
  // The navigation of the installed Services, or nullptr (game-code tests without navigation).
  static RecastNavigation* Active();

  void SceneBuilt() override;
  void SceneLeaving() override;
  void FixedStep(float dt) override;

  LoadedNavMesh& mesh() { return mesh_; }
  AgentCrowd& crowd() { return crowd_; }
  void SetGateOpen(const NavGate& gate, bool open);
  void ForgetGate(const NavGate& gate);

 private:
  NavBuildInput GatherScene();
  bool LoadMesh(const NavBuildInput& input);
  void ApplyGateStates();
  void JoinAgents();

  NavBuildSettings settings_;
  LoadedNavMesh mesh_;
  AgentCrowd crowd_;
  std::vector<const NavGate*> gates_;  // index = gate area of the built mesh
};

}  // namespace ch
