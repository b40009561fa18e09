#include "backends/recast/AgentCrowd.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/scene/Log.h"

namespace ch {

namespace {

constexpr float kAgentHeight = 1.0f;
// How close to the end of its path an agent must come when its destination cannot be reached
// within its stopping distance (the crowd slows down towards the end, so exactly 0 takes forever).
constexpr float kArriveEpsilon = 0.05f;
// Within this distance of the end of its path an agent steers straight for it: the crowd's
// avoidance keeps a radius off every mesh edge, so an end against a wall or a console (a task
// spot, the nearest point to an off-mesh destination) would never be reached, and separation
// from a crewmate already working nearby would hold it short of its own spot for ever.
constexpr float kFinalApproach = 1.0f;
// Below this speed an agent keeps its facing, so it does not spin while braking.
constexpr float kTurnMinSpeed = 0.05f;

Vec3 ToVec(const float* v) { return Vec3(v[0], v[1], v[2]); }

void ZeroMotion(dtCrowdAgent& agent) {
  dtVset(agent.vel, 0, 0, 0);
  dtVset(agent.dvel, 0, 0, 0);
  dtVset(agent.nvel, 0, 0, 0);
  agent.desiredSpeed = 0;
}

dtCrowdAgentParams MakeParams(const NavMeshAgent& agent, bool avoid) {
  dtCrowdAgentParams params{};
  params.radius = std::clamp(agent.radius, 0.05f, AgentCrowd::kMaxAgentRadius);
  params.height = kAgentHeight;
  params.maxAcceleration = std::max(agent.acceleration, 0.0f);
  params.maxSpeed = std::max(agent.speed, 0.0f);
  params.collisionQueryRange = params.radius * 12.0f;
  params.pathOptimizationRange = params.radius * 30.0f;
  params.separationWeight = 2.0f;
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  if (avoid) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  return params;
}

// Along the crowd's next corners, then straight on to the end of the path.
float RemainingPath(const dtCrowdAgent& crowdAgent) {
  float total = 0.0f;
  const float* from = crowdAgent.npos;
  for (int i = 0; i < crowdAgent.ncorners; ++i) {
    const float* corner = &crowdAgent.cornerVerts[i * 3];
    total += dtVdist(from, corner);
    from = corner;
  }
  int last = crowdAgent.ncorners - 1;
  if (last < 0 || !(crowdAgent.cornerFlags[last] & DT_STRAIGHTPATH_END))
    total += dtVdist(from, crowdAgent.corridor.getTarget());
  return total;
}

// Turns about the vertical axis towards the movement, by at most `degreesPerSecond`.
void TurnTowards(Transform& transform, Vec3 velocity, float degreesPerSecond, float dt) {
  if (std::hypot(velocity.x, velocity.z) < kTurnMinSpeed) return;
  float targetYaw = std::atan2(velocity.x, velocity.z);
  Vec3 forward = transform.forward();
  float currentYaw = std::hypot(forward.x, forward.z) > 1e-4f ? std::atan2(forward.x, forward.z) : targetYaw;
  float maxTurn = Radians(degreesPerSecond) * dt;
  float turn = std::clamp(std::remainder(targetYaw - currentYaw, 2.0f * kPi), -maxTurn, maxTurn);
  transform.SetRotation(glm::angleAxis(currentYaw + turn, Vec3(0, 1, 0)));
}

}  // namespace

AgentCrowd::AgentCrowd() = default;
AgentCrowd::~AgentCrowd() = default;

bool AgentCrowd::Init(LoadedNavMesh& mesh) {
  Clear();
  std::unique_ptr<dtCrowd, FreeCrowd> crowd(dtAllocCrowd());
  if (!crowd || !crowd->init(kMaxAgents, kMaxAgentRadius, mesh.mesh())) {
    Log::Error("navigation: could not set up the agent crowd");
    return false;
  }
  dtQueryFilter* filter = crowd->getEditableFilter(0);
  filter->setIncludeFlags(mesh.filter().getIncludeFlags());
  filter->setExcludeFlags(mesh.filter().getExcludeFlags());
  // Fewer velocity samples than Detour's default: as smooth for a handful of crewmates, cheaper.
  dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
  avoidance.adaptiveDivs = 7;
  avoidance.adaptiveRings = 2;
  avoidance.adaptiveDepth = 3;
  crowd->setObstacleAvoidanceParams(0, &avoidance);
  crowd_ = std::move(crowd);
  mesh_ = &mesh;
  return true;
}

void AgentCrowd::Clear() {
  for (Slot& slot : slots_) {
    if (slot.agent) {
      slot.agent->crowdIndex_ = -1;
      slot.agent->velocity_ = Vec3(0.0f);
    }
    slot = Slot{};
  }
  crowd_.reset();
  mesh_ = nullptr;
}

void AgentCrowd::Join(NavMeshAgent& agent) {
  if (!crowd_ || agent.crowdIndex_ >= 0) return;
  Vec3 at = agent.transform().position();
  std::optional<MeshPoint> point = mesh_->Nearest(at);
  if (!point) {
    Log::Warning("navigation: agent '", agent.gameObject().name, "' is nowhere near the walkable floor; it stays put");
    return;
  }
  dtCrowdAgentParams params = MakeParams(agent, true);
  int index = crowd_->addAgent(&point->position.x, &params);
  if (index < 0) {
    Log::Warning("navigation: more than ", kMaxAgents, " agents; '", agent.gameObject().name, "' stays put");
    return;
  }
  slots_[index] = Slot{.agent = &agent,
                       .hold = *point,
                       .written = at,
                       .speed = agent.speed,
                       .acceleration = agent.acceleration,
                       .radius = agent.radius};
  agent.crowdIndex_ = index;
  if (agent.hasDestination_) Retarget(agent);
}

void AgentCrowd::Leave(NavMeshAgent& agent) {
  int index = agent.crowdIndex_;
  if (index < 0) return;
  if (crowd_) crowd_->removeAgent(index);
  slots_[index] = Slot{};
  agent.crowdIndex_ = -1;
  agent.velocity_ = Vec3(0.0f);
}

void AgentCrowd::Retarget(NavMeshAgent& agent) {
  int index = agent.crowdIndex_;
  if (index < 0) return;
  Slot& slot = slots_[index];
  slot.goal = mesh_->Nearest(agent.destination_).value_or(MeshPoint{});
  slot.arrived = false;
  slot.stoppedShort = false;
  if (!slot.walking) return;  // the next step starts the walk if the agent may go
  if (slot.goal.ref)
    RequestWalk(slot, index);
  else
    StopWalking(slot, index);
}

bool AgentCrowd::Warp(NavMeshAgent& agent, Vec3 position) {
  int index = agent.crowdIndex_;
  std::optional<MeshPoint> point = mesh_->Nearest(position);
  if (index < 0 || !point) return false;
  // What dtCrowd::addAgent does, keeping the agent's slot.
  Slot& slot = slots_[index];
  dtCrowdAgent& crowdAgent = *crowd_->getEditableAgent(index);
  crowdAgent.corridor.reset(point->ref, &point->position.x);
  crowdAgent.boundary.reset();
  crowdAgent.state = DT_CROWDAGENT_STATE_WALKING;
  dtVcopy(crowdAgent.npos, &point->position.x);
  ZeroMotion(crowdAgent);
  crowd_->resetMoveTarget(index);
  slot.walking = false;
  slot.arrived = false;
  slot.stoppedShort = false;
  slot.hold = *point;
  slot.written = point->position;
  agent.velocity_ = Vec3(0.0f);
  agent.transform().SetPosition(point->position);
  return true;
}

void AgentCrowd::Step(float dt) {
  if (!crowd_) return;
  for (int i = 0; i < kMaxAgents; ++i)
    if (slots_[i].agent) {
      ApplyParameters(slots_[i], i);
      SyncRequest(slots_[i], i);
    }
  crowd_->update(dt, nullptr);
  for (int i = 0; i < kMaxAgents; ++i) {
    Slot& slot = slots_[i];
    if (!slot.agent) continue;
    if (slot.walking) UpdateWalk(slot, i);
    if (!slot.walking) KeepHeld(slot, i);
    Publish(slot, i, dt);
  }
}

void AgentCrowd::RetryShortStops() {
  for (Slot& slot : slots_)
    if (slot.agent && slot.stoppedShort) {
      slot.arrived = false;
      slot.stoppedShort = false;
    }
}

void AgentCrowd::ApplyParameters(Slot& slot, int index) {
  const NavMeshAgent& agent = *slot.agent;
  bool avoid = agent.remainingDistance_ > kFinalApproach;
  if (agent.speed == slot.speed && agent.acceleration == slot.acceleration && agent.radius == slot.radius &&
      avoid == slot.avoiding)
    return;
  dtCrowdAgentParams params = MakeParams(agent, avoid);
  crowd_->updateAgentParameters(index, &params);
  slot.speed = agent.speed;
  slot.acceleration = agent.acceleration;
  slot.radius = agent.radius;
  slot.avoiding = avoid;
}

void AgentCrowd::SyncRequest(Slot& slot, int index) {
  const NavMeshAgent& agent = *slot.agent;
  bool wanted = agent.hasDestination_ && slot.goal.ref && !agent.isStopped && !slot.arrived;
  if (wanted && !slot.walking) {
    Vec3 at = ToVec(crowd_->getAgent(index)->npos);
    if (Distance(at, agent.destination_) <= agent.stoppingDistance)
      slot.arrived = true;
    else
      RequestWalk(slot, index);
  } else if (!wanted && slot.walking) {
    StopWalking(slot, index);
  }
}

void AgentCrowd::RequestWalk(Slot& slot, int index) {
  crowd_->requestMoveTarget(index, slot.goal.ref, &slot.goal.position.x);
  slot.walking = true;
}

void AgentCrowd::StopWalking(Slot& slot, int index) {
  crowd_->resetMoveTarget(index);
  dtCrowdAgent& crowdAgent = *crowd_->getEditableAgent(index);
  ZeroMotion(crowdAgent);
  slot.hold = MeshPoint{crowdAgent.corridor.getFirstPoly(), ToVec(crowdAgent.npos)};
  slot.walking = false;
}

void AgentCrowd::UpdateWalk(Slot& slot, int index) {
  NavMeshAgent& agent = *slot.agent;
  const dtCrowdAgent& crowdAgent = *crowd_->getAgent(index);
  Vec3 at = ToVec(crowdAgent.npos);
  bool pathReady = crowdAgent.targetState == DT_CROWDAGENT_TARGET_VALID;
  agent.remainingDistance_ = pathReady ? RemainingPath(crowdAgent) : Distance(at, slot.goal.position);
  if (Distance(at, agent.destination_) <= agent.stoppingDistance) return Arrive(slot, index, 0.0f);
  if (crowdAgent.targetState == DT_CROWDAGENT_TARGET_FAILED) return Arrive(slot, index, INFINITY);
  if (!pathReady) return;
  // The path ends short of the destination when it lies off the mesh or cannot be reached; then
  // the agent walks to that end and stops there.
  float endGap = Distance(ToVec(crowdAgent.corridor.getTarget()), agent.destination_);
  if (agent.remainingDistance_ <= std::max(kArriveEpsilon, agent.stoppingDistance - endGap))
    Arrive(slot, index, endGap);
}

void AgentCrowd::Arrive(Slot& slot, int index, float endGap) {
  StopWalking(slot, index);
  slot.arrived = true;
  slot.stoppedShort = endGap > slot.agent->stoppingDistance;
}

void AgentCrowd::KeepHeld(Slot& slot, int index) {
  dtCrowdAgent& crowdAgent = *crowd_->getEditableAgent(index);
  if (ToVec(crowdAgent.npos) != slot.hold.position) {
    crowdAgent.corridor.reset(slot.hold.ref, &slot.hold.position.x);
    dtVcopy(crowdAgent.npos, &slot.hold.position.x);
  }
  ZeroMotion(crowdAgent);
}

void AgentCrowd::Publish(Slot& slot, int index, float dt) {
  NavMeshAgent& agent = *slot.agent;
  const dtCrowdAgent& crowdAgent = *crowd_->getAgent(index);
  agent.velocity_ = slot.walking ? ToVec(crowdAgent.vel) : Vec3(0.0f);
  Vec3 at = ToVec(crowdAgent.npos);
  Transform& transform = agent.transform();
  if (at != slot.written) {
    transform.SetPosition(at);
    slot.written = at;
  }
  if (slot.walking) TurnTowards(transform, agent.velocity_, agent.angularSpeed, dt);
}

}  // namespace ch
