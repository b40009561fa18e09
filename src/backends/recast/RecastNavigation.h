#pragma once
#include <string>
#include <vector>

#include "backends/recast/AgentCrowd.h"
#include "backends/recast/LoadedNavMesh.h"
#include "backends/recast/NavMeshBuilder.h"
#include "backends/recast/NavMeshCache.h"
#include "platform/navigation.h"

namespace ch {

// Navigation for the running scene: builds the mesh from the scene's NavFloor, NavObstacle and
// NavGate components once the scene is built, runs the agents' crowd in every fixed step, and
// drops both when the scene is left. With a cache folder, each level's mesh is built once and
// read back on later loads. The navigation components reach the installed one through
// Active().
class RecastNavigation : public NavigationWorld {
 public:
  explicit RecastNavigation(NavBuildSettings settings = {});
  ~RecastNavigation() override;
  RecastNavigation(const RecastNavigation&) = delete;
  RecastNavigation& operator=(const RecastNavigation&) = delete;
  // The navigation of the installed Services, or nullptr (game-code tests without navigation).
  static RecastNavigation* Active();
  // Where built meshes are kept (empty: nowhere, each load builds its mesh).
  void UseCacheFolder(std::string folder) { cache_.SetFolder(std::move(folder)); }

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
  NavMeshCache cache_;
  LoadedNavMesh mesh_;
  AgentCrowd crowd_;
  std::vector<const NavGate*> gates_;  // index = gate area of the built mesh
};

}  // namespace ch
