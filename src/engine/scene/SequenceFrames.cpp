#include "platform/scene/SequenceFrames.h"

#include <array>
#include <new>
#include <vector>

namespace ch {

namespace {
constexpr std::array<std::size_t, 5> kBlockSizes = {128, 256, 512, 1024, 2048};
// Made at a thread's first sequence: more of each size than the game runs at once.
constexpr std::size_t kBlocksMade = 16;
// Free blocks kept beyond those made, before they go back to the heap.
constexpr std::size_t kBlocksKept = 4 * kBlocksMade;

struct FreeBlocks {
  FreeBlocks() {
    for (std::size_t size = 0; size < kBlockSizes.size(); ++size) {
      free[size].reserve(kBlocksKept);
      for (std::size_t n = 0; n < kBlocksMade; ++n) free[size].push_back(::operator new(kBlockSizes[size]));
    }
  }
  ~FreeBlocks() {
    gone = true;
    for (auto& blocks : free)
      for (void* block : blocks) ::operator delete(block);
  }
  std::array<std::vector<void*>, kBlockSizes.size()> free;
  // A sequence may outlive the thread's blocks at exit; it then goes to the heap.
  static thread_local bool gone;
};
thread_local bool FreeBlocks::gone = false;

FreeBlocks& ThisThreadsBlocks() {
  thread_local FreeBlocks blocks;
  return blocks;
}

// The index of the smallest block that holds `size`, or kBlockSizes.size() when none does.
std::size_t SizeClass(std::size_t size) {
  std::size_t index = 0;
  while (index < kBlockSizes.size() && kBlockSizes[index] < size) ++index;
  return index;
}
}  // namespace

void* SequenceFrames::Allocate(std::size_t size) {
  const std::size_t index = SizeClass(size);
  if (index == kBlockSizes.size() || FreeBlocks::gone) return ::operator new(size);
  std::vector<void*>& blocks = ThisThreadsBlocks().free[index];
  if (blocks.empty()) return ::operator new(kBlockSizes[index]);
  void* block = blocks.back();
  blocks.pop_back();
  return block;
}

void SequenceFrames::Free(void* frame, std::size_t size) noexcept {
  const std::size_t index = SizeClass(size);
  if (index == kBlockSizes.size() || FreeBlocks::gone) {
    ::operator delete(frame);
    return;
  }
  std::vector<void*>& blocks = ThisThreadsBlocks().free[index];
  if (blocks.size() == blocks.capacity()) {
    ::operator delete(frame);
    return;
  }
  blocks.push_back(frame);
}

}  // namespace ch
