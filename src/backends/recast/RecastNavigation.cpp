/*
 * Ties the scene's navigation components to one mesh and one crowd. SceneBuilt drops the previous
 * state, gathers the boxes, loads the mesh, applies the gate states and then joins the agents.
 * Later gate changes go straight to the loaded mesh, and FixedStep drives the crowd. When there is
 * no floor or a load fails, everything is cleared again.
 */
#include "backends/recast/RecastNavigation.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/Services.h"
#include "platform/scene/Log.h"
#include "platform/scene/Runtime.h"

namespace ch {

namespace {

// Whether the component runs once its scene is awake: SceneBuilt comes before the objects of a
// loaded scene are activated, so their own active state is not set yet.
bool InActiveTree(const Component& component) {
  if (!component.enabled()) return false;
  // One inactive or destroyed ancestor rules out everything beneath it.
  for (const Transform* t = &component.transform(); t; t = t->parent())
    if (!t->gameObject().activeSelf() || t->gameObject().destroyed()) return false;
  return true;
}

template <class T>
std::vector<T*> SceneComponents() {
  std::vector<T*> found = Runtime::Get().FindAll<T>();
  std::erase_if(found, [](T* c) { return !InActiveTree(*c); });
  return found;
}
}  // namespace

RecastNavigation::RecastNavigation(NavBuildSettings settings) : settings_(settings) {}

RecastNavigation::~RecastNavigation() { crowd_.Clear(); }

// Recast is the only navigation the game has, so the installed one is this class.
RecastNavigation* RecastNavigation::Active() { return static_cast<RecastNavigation*>(Services::Get().navigation); }

void RecastNavigation::SceneBuilt() {
  SceneLeaving();
  auto started = std::chrono::steady_clock::now();
  // Compared with the count after loading, as the cache does not say whether it built the mesh or
  // read it back.
  const int builds = NavMeshCache::builds();
  NavBuildInput input = GatherScene();
  if (!LoadMesh(input)) {
    // GatherScene may have filled gates_ already, and the mesh may have loaded before the crowd
    // failed, so a failure is cleaned up like leaving a scene.
    SceneLeaving();
    return;
  }
  ApplyGateStates();
  JoinAgents();
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  Log::Info("navigation mesh ", NavMeshCache::builds() == builds ? "read back" : "built", ": ", mesh_.polyCount(),
            " polygons from ", input.floors.size(), " floors, ", input.obstacles.size(), " obstacles and ", gates_.size(),
            " gates in ", std::round(ms * 10) / 10, " ms");
}

bool RecastNavigation::LoadMesh(const NavBuildInput& input) {
  if (input.floors.empty()) return false;
  NavMeshData data = cache_.Get(input, settings_);
  // The order matters: the crowd is set up on a mesh that has loaded, and gates_ must already be
  // filled for its size to be right.
  return data.bytes && mesh_.Load(std::move(data), static_cast<int>(gates_.size())) && crowd_.Init(mesh_);
}

void RecastNavigation::SceneLeaving() {
  // The crowd was set up on this mesh, so it is cleared before the mesh is freed.
  crowd_.Clear();
  mesh_.Unload();
  gates_.clear();
}

void RecastNavigation::FixedStep(float dt) { crowd_.Step(dt); }

NavBuildInput RecastNavigation::GatherScene() {
  NavBuildInput input;
  for (NavFloor* floor : SceneComponents<NavFloor>()) input.floors.push_back(floor->WorldCorners());
  for (NavObstacle* obstacle : SceneComponents<NavObstacle>()) input.obstacles.push_back(obstacle->WorldCorners());
  for (NavGate* gate : SceneComponents<NavGate>()) {
    // Gates use areas 1 to 62; one more would get 63, the area of plain floor.
    if (static_cast<int>(gates_.size()) == kMaxGates) {
      Log::Warning("navigation: more than ", kMaxGates, " gates; '", gate->gameObject().name,
                   "' and later ones stay open");
      break;
    }
    // Both lists grow together, so a gate's index here matches its area in the mesh.
    gates_.push_back(gate);
    input.gates.push_back(gate->WorldCorners());
  }
  return input;
}

void RecastNavigation::ApplyGateStates() {
  for (std::size_t i = 0; i < gates_.size(); ++i) {
    if (mesh_.gatePolyCount(static_cast<int>(i)) == 0)
      Log::Warning("navigation: gate '", gates_[i]->gameObject().name, "' covers no walkable floor");
    // Tile data comes with every polygon open, whether built or read back, so closed gates have to
    // be applied after each load.
    mesh_.SetGateOpen(static_cast<int>(i), gates_[i]->isOpen());
  }
}

void RecastNavigation::JoinAgents() {
  for (NavMeshAgent* agent : SceneComponents<NavMeshAgent>()) crowd_.Join(*agent);
}

void RecastNavigation::SetGateOpen(const NavGate& gate, bool open) {
  auto found = std::find(gates_.begin(), gates_.end(), &gate);
  // A gate that was inactive when the scene was gathered, or was past the limit, is not in the
  // list and has no polygons to switch.
  if (found == gates_.end() || !mesh_.loaded()) return;
  mesh_.SetGateOpen(static_cast<int>(found - gates_.begin()), open);
  // Only opening can bring a blocked goal within reach, so closing skips the retry.
  if (open) crowd_.RetryShortStops();
}

// The gate's polygons keep the state they had; only the gate is no longer reachable from here.
void RecastNavigation::ForgetGate(const NavGate& gate) {
  // Set to null rather than erased to keep later indices valid: with gates A, B and C, forgetting
  // B leaves C at index 2, matching area 3.
  std::replace(gates_.begin(), gates_.end(), &gate, static_cast<const NavGate*>(nullptr));
}

}  // namespace ch
