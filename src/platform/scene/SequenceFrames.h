#pragma once
#include <cstddef>

namespace ch {

// Where the frames of Sequence coroutines live: blocks of a few sizes kept by each thread and
// reused, some made at its first sequence, so that starting a sequence during play (a popup's
// fade, a label typing itself) takes no memory from the heap. A frame larger than the largest
// block goes to the heap.
class SequenceFrames {
 public:
  static void* Allocate(std::size_t size);
  static void Free(void* frame, std::size_t size) noexcept;
};

}  // namespace ch
