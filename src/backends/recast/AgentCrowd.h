#pragma once
#include <DetourCrowd.h>

#include <array>
#include <memory>

#include "backends/recast/LoadedNavMesh.h"
#include "platform/navigation.h"

namespace ch {

// The scene's NavMeshAgents in one DetourCrowd. Each fixed step hands the agents' wishes to the
// crowd (destination, stop flag, speed), updates it, decides arrival, and moves the agents'
// Transforms. An agent that is not walking (stopped or arrived) is held in place: other agents
// steer round it instead of shoving it off its spot.
class AgentCrowd {
 public:
  static constexpr int kMaxAgents = 64;
  static constexpr float kMaxAgentRadius = 0.6f;

  AgentCrowd();
  ~AgentCrowd();
  AgentCrowd(const AgentCrowd&) = delete;
  AgentCrowd& operator=(const AgentCrowd&) = delete;

  bool Init(LoadedNavMesh& mesh);
  // Lets every agent go (they read as off the mesh) and frees the crowd.
  void Clear();
  bool ready() const { return crowd_ != nullptr; }

  void Join(NavMeshAgent& agent);
  void Leave(NavMeshAgent& agent);
  // The agent's destination changed.
  void Retarget(NavMeshAgent& agent);
  bool Warp(NavMeshAgent& agent, Vec3 position);
  void Step(float dt);
  // A gate opened: agents that stopped short of their destination try again.
  void RetryShortStops();

 private:
  struct Slot {
    NavMeshAgent* agent = nullptr;
    MeshPoint goal;        // the destination moved onto the mesh
    bool walking = false;  // the crowd has a move request for it
    bool arrived = false;
    bool stoppedShort = false;                      // arrived at the nearest reachable point, not at the destination
    MeshPoint hold;                                 // where a non-walking agent is kept
    Vec3 written{0.0f};                             // the position last written to the Transform
    float speed = 0, acceleration = 0, radius = 0;  // as last given to the crowd
    bool avoiding = true;
  };

  void ApplyParameters(Slot& slot, int index);
  void SyncRequest(Slot& slot, int index);
  void RequestWalk(Slot& slot, int index);
  void StopWalking(Slot& slot, int index);
  void UpdateWalk(Slot& slot, int index);
  void Arrive(Slot& slot, int index, float endGap);
  void KeepHeld(Slot& slot, int index);
  void Publish(Slot& slot, int index, float dt);

  struct FreeCrowd {
    void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
  };
  std::unique_ptr<dtCrowd, FreeCrowd> crowd_;
  LoadedNavMesh* mesh_ = nullptr;
  std::array<Slot, kMaxAgents> slots_{};
};

}  // namespace ch
