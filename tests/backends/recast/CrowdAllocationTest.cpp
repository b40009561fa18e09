/*
 * Checks that updating a crowd already under way allocates nothing on the heap. Detour's
 * allocations are sent through a counting function, which adds them to those of operator new.
 */
#include <DetourAlloc.h>

#include <cstdlib>

#include "AllocationCounter.h"
#include "NavigationFixture.h"

namespace ch::test {
namespace {

void* CountedDetourAlloc(std::size_t size, dtAllocHint) {
  AllocationCounter::Add();
  return std::malloc(size);
}

TEST_F(NavigationFixture, SteadyCrowdUpdateAllocatesNothing) {
  // Set before Build, so that what Detour allocates for the mesh and crowd goes through the hook.
  dtAllocSetCustom(CountedDetourAlloc, std::free);
  AddFloor(30, 30);
  for (int i = 0; i < 6; ++i) AddWall(-10.0f + 4.0f * static_cast<float>(i), (i % 2 ? 4.0f : -4.0f), 0.5f, 8);
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < 10; ++i) agents.push_back(AddAgent("Crew", -12, -10.0f + 2.0f * static_cast<float>(i)));
  Build();
  for (int i = 0; i < 10; ++i) agents[i]->SetDestination(Vec3(12, kFloorY, 10.0f - 2.0f * static_cast<float>(i)));
  // Steps outside the count, in which first path requests may still allocate.
  for (int i = 0; i < 20; ++i) navigation->FixedStep(0.02f);

  long before = AllocationCounter::count();
  for (int i = 0; i < 300; ++i) {
    // Stopping an agent midway must not allocate either.
    if (i == 150) agents[3]->isStopped = true;
    navigation->FixedStep(0.02f);
  }
  long during = AllocationCounter::count() - before;
  // Detour's defaults also use malloc and free, so blocks from the hook can still be freed later.
  dtAllocSetCustom(nullptr, nullptr);
  EXPECT_EQ(during, 0);
}

}  // namespace
}  // namespace ch::test
