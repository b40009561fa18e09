#pragma once
#include <cstdint>

namespace ch {

// Counts the heap blocks asked of malloc, calloc and realloc, which this program interposes so
// that every allocator on top of them (operator new, Bullet's, Detour's, SQLite's) is seen. The
// count is per thread: a frame is judged by what its own thread allocates, not by the analytics
// writer working beside it.
class HeapCounter {
 public:
  // While one lives, this thread's blocks go uncounted: the autoplay bot stands in for a player's
  // hands and is no part of the game's frame.
  class Uncounted {
   public:
    Uncounted();
    ~Uncounted();
    Uncounted(const Uncounted&) = delete;
    Uncounted& operator=(const Uncounted&) = delete;
  };

  static std::uint64_t onThisThread();
  // False in a sanitized build, whose allocator is the sanitizer's: nothing is counted there.
  static bool counting();
};

}  // namespace ch
