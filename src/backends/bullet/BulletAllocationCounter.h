#pragma once
#include <cstdint>

namespace ch {

// Counts the allocations Bullet makes through its own allocator (btAlignedAlloc), for benchmarks
// that check a step allocates nothing. Installing is global and lasts for the process.
class BulletAllocationCounter {
 public:
  static void Install();
  static uint64_t count();
};

}  // namespace ch
