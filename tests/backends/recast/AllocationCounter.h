#pragma once

namespace ch::test {

// Counts heap allocations of this test binary: every global operator new, and whatever else
// reports itself through Add (Detour's allocator hook).
class AllocationCounter {
 public:
  static long count();
  static void Add();
};

}  // namespace ch::test
