#pragma once

namespace ch::test {

// Counts the heap allocations this thread made through operator new in this test binary.
class ThreadAllocations {
 public:
  static long count();
};

}  // namespace ch::test
