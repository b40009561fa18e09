#pragma once
#include <cstddef>

namespace ch::bench {

// Counts heap allocations made through the global operator new of this benchmark binary, so a
// benchmark can report how many a steady-state step makes (the target is none).
class AllocationCounter {
 public:
  static std::size_t count();
};

}  // namespace ch::bench
