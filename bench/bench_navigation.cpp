// Navigation at level scale: building the mesh of a 40 x 40 map with 30 obstacles, and one crowd
// update of 10 walking agents (mean, p99 and heap allocations per update, Detour's included).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "app/HeapCounter.h"
#include "backends/recast/RecastNavigation.h"
#include "platform/Services.h"
#include "platform/navigation.h"
#include "platform/scene.h"

namespace ch::bench {
namespace {

// The y of the floor's top face; walls, consoles, gates and agents are all placed relative to it.
constexpr float kFloorY = -0.113f;
constexpr float kRoomCenters[4] = {-15, -5, 5, 15};

template <class T>
T* AddBox(Runtime& runtime, Vec3 center, Vec3 size) {
  GameObject* object = runtime.CreateObject("Box");
  object->transform().SetLocalPosition(center);
  T* box = object->AddComponent<T>();
  box->size = size;
  return box;
}

// Sixteen 10 x 10 rooms: three wall lines each way, broken by 2-wide doorways (24 walls), six
// consoles, gates over three doorways.
void BuildMap(Runtime& runtime) {
  // Centred half its height below kFloorY, so the 1-thick slab's top lies exactly at kFloorY.
  AddBox<NavFloor>(runtime, Vec3(0, kFloorY - 0.5f, 0), Vec3(40, 1, 40));
  // Start and end of each wall piece along its line. The gaps are centred on -10, 0 and 10, where
  // the lines cross, so rooms open onto each other at their shared corners.
  const float segments[4][2] = {{-20, -11}, {-9, -1}, {1, 9}, {11, 20}};
  for (float line : {-10.0f, 0.0f, 10.0f})
    for (const auto& s : segments) {
      float mid = (s[0] + s[1]) / 2, length = s[1] - s[0];
      AddBox<NavObstacle>(runtime, Vec3(line, kFloorY + 0.6f, mid), Vec3(0.4f, 1.2f, length));
      AddBox<NavObstacle>(runtime, Vec3(mid, kFloorY + 0.6f, line), Vec3(length, 1.2f, 0.4f));
    }
  // Four consoles go in the second row of rooms and two in the third; the offset of 3 keeps the
  // room centres free, since agents start and arrive there.
  for (int i = 0; i < 6; ++i)
    AddBox<NavObstacle>(runtime, Vec3(kRoomCenters[i % 4] + 3, kFloorY + 0.5f, kRoomCenters[i / 4 + 1] + 3),
                        Vec3(1, 1, 1));
  for (float z : {-10.0f, 0.0f, 10.0f}) AddBox<NavGate>(runtime, Vec3(0, kFloorY, z), Vec3(1, 1, 2));
}

// Numbers the rooms row by row and wraps after 16: Room(6) is (5, -5) in x and z, and Room(16) is
// Room(0) again.
Vec3 Room(int i) { return Vec3(kRoomCenters[i % 4], kFloorY, kRoomCenters[(i / 4) % 4]); }

void BM_NavBuild(benchmark::State& state) {
  Log::SetQuiet(true);
  Runtime runtime(RuntimeSettings{CH_CONTENT_DIR, 1});
  RecastNavigation navigation;
  InstalledServices services({.navigation = &navigation, .clock = &runtime});
  BuildMap(runtime);
  for (auto _ : state) navigation.SceneBuilt();
  state.counters["polygons"] = navigation.mesh().polyCount();
}

// Times each update; arrived agents get their next room between updates, so all keep walking.
void BM_CrowdUpdate10(benchmark::State& state) {
  Log::SetQuiet(true);
  Runtime runtime(RuntimeSettings{CH_CONTENT_DIR, 1});
  RecastNavigation navigation;
  InstalledServices services({.navigation = &navigation, .clock = &runtime});
  BuildMap(runtime);
  std::vector<NavMeshAgent*> agents;
  std::vector<int> legs(10, 0);
  for (int i = 0; i < 10; ++i) {
    GameObject* crew = runtime.CreateObject("Crew");
    crew->transform().SetLocalPosition(Room(i));
    agents.push_back(crew->AddComponent<NavMeshAgent>());
    agents.back()->speed = 3.0f;
    agents.back()->stoppingDistance = 0.3f;
  }
  navigation.SceneBuilt();
  // Successive legs move on by 5 rooms, which shares no factor with 16, so an agent visits every
  // room before one repeats. Agent 0 starts in room 0, then heads for 6, 11 and 0.
  auto nextRoom = [&](int i) { agents[i]->SetDestination(Room(i + 5 * ++legs[i] + 1)); };
  for (int i = 0; i < 10; ++i) nextRoom(i);
  // Gets the agents moving before measurement; one still at zero velocity would be taken for
  // arrived and sent on to another room.
  for (int i = 0; i < 50; ++i) navigation.FixedStep(Runtime::kFixedStep);

  std::vector<double> micros;
  micros.reserve(1 << 20);
  std::size_t allocations = 0;
  for (auto _ : state) {
    for (int i = 0; i < 10; ++i)
      if (agents[i]->velocity() == Vec3(0.0f)) nextRoom(i);
    // The heap counter is read outside the clock readings, so its cost is not timed.
    std::size_t before = HeapCounter::onThisThread();
    auto start = std::chrono::steady_clock::now();
    navigation.FixedStep(Runtime::kFixedStep);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    allocations += HeapCounter::onThisThread() - before;
    state.SetIterationTime(seconds);
    // Never grows past the reserved capacity, so on very long runs the mean and p99 cover only the
    // first 1,048,576 updates, while allocations cover all.
    if (micros.size() < micros.capacity()) micros.push_back(seconds * 1e6);
  }
  std::sort(micros.begin(), micros.end());
  double sum = 0;
  for (double m : micros) sum += m;
  state.counters["mean_us"] = sum / static_cast<double>(micros.size());
  // With 1,000 samples this is index 990, the tenth largest.
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  state.counters["allocs_per_update"] = double(allocations) / double(state.iterations());
  // Counts legs handed out, including the ten given before timing, whether or not they were
  // finished.
  int legsWalked = 0;
  for (int l : legs) legsWalked += l;
  state.counters["legs_walked"] = legsWalked;
}

BENCHMARK(BM_NavBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrowdUpdate10)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ch::bench
