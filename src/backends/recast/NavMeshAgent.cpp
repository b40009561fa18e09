/*
 * Reads an agent's settings and forwards enabling, destinations and warps to the active
 * navigation's crowd, skipping that step while no crowd is ready.
 */
#include "backends/recast/RecastNavigation.h"
#include "platform/navigation.h"

namespace ch {

CH_REGISTER_COMPONENT(NavMeshAgent);

namespace {
AgentCrowd* Crowd() {
  RecastNavigation* navigation = RecastNavigation::Active();
  return navigation && navigation->crowd().ready() ? &navigation->crowd() : nullptr;
}
}  // namespace

void NavMeshAgent::ReadFields(FieldReader& fields) {
  fields.Optional("speed", speed);
  fields.Optional("acceleration", acceleration);
  fields.Optional("angularSpeed", angularSpeed);
  fields.Optional("stoppingDistance", stoppingDistance);
  fields.Optional("radius", radius);
  fields.Optional("isStopped", isStopped);
}

void NavMeshAgent::OnEnable() {
  if (AgentCrowd* crowd = Crowd()) crowd->Join(*this);
}

void NavMeshAgent::OnDisable() {
  if (AgentCrowd* crowd = Crowd()) crowd->Leave(*this);
}

void NavMeshAgent::OnDestroy() { OnDisable(); }

void NavMeshAgent::SetDestination(Vec3 target) {
  // Stored before the crowd is looked up, so a destination set without a ready crowd stays on the
  // agent.
  destination_ = target;
  hasDestination_ = true;
  if (AgentCrowd* crowd = Crowd()) crowd->Retarget(*this);
}

bool NavMeshAgent::Warp(Vec3 position) {
  AgentCrowd* crowd = Crowd();
  if (crowd && isOnNavMesh()) return crowd->Warp(*this, position);
  // Off the mesh, the transform moves first so that Join sees the new position; the result then
  // tells whether the agent is on the mesh.
  transform().SetPosition(position);
  if (crowd && isActiveAndEnabled()) crowd->Join(*this);
  return isOnNavMesh();
}

}  // namespace ch
