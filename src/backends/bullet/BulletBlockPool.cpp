#include "backends/bullet/BulletBlockPool.h"

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace ch {

namespace {

constexpr std::size_t kAlignment = 16;

// One slab of equal blocks with a free list threaded through the freed ones.
class SizeClass {
 public:
  SizeClass(std::size_t blockSize, std::size_t blocks) : blockSize_(blockSize), blocks_(blocks) {}
  std::size_t blockSize() const { return blockSize_; }
  bool Holds(const void* block) const {
    const auto* p = static_cast<const std::byte*>(block);
    return slab_ && p >= slab_.get() && p < slab_.get() + blockSize_ * blocks_;
  }
  void* Take() {
    if (free_) {
      Link* block = free_;
      free_ = block->next;
      return block;
    }
    if (!slab_) slab_.reset(static_cast<std::byte*>(std::aligned_alloc(kAlignment, blockSize_ * blocks_)));
    if (!slab_ || used_ == blocks_) return nullptr;
    return slab_.get() + blockSize_ * used_++;
  }
  void Give(void* block) { free_ = new (block) Link{free_}; }

 private:
  struct Link {
    Link* next;
  };
  struct SlabFree {
    void operator()(std::byte* slab) const { std::free(slab); }
  };
  std::size_t blockSize_;
  std::size_t blocks_;
  std::unique_ptr<std::byte, SlabFree> slab_;  // made at the first block, so binaries without physics pay nothing
  std::size_t used_ = 0;
  Link* free_ = nullptr;
};

// Room for the largest level several times over (a level has a few hundred colliders).
struct Pool {
  std::mutex mutex;
  std::array<SizeClass, 5> classes{SizeClass(64, 8192), SizeClass(128, 4096), SizeClass(256, 4096),
                                   SizeClass(512, 2048), SizeClass(1024, 1024)};
};

Pool& ThePool() {
  static Pool* pool = new Pool;  // never destroyed: Bullet objects in statics may free blocks late
  return *pool;
}

void* PoolAllocate(size_t size, int alignment) { return BulletBlockPool::Allocate(size, alignment); }
void PoolFree(void* block) { BulletBlockPool::Free(block); }

// Before main, so no block Bullet hands back was ever taken by its default allocator.
const bool gInstalled = [] {
  btAlignedAllocSetCustomAligned(PoolAllocate, PoolFree);
  return true;
}();

}  // namespace

void* BulletBlockPool::Allocate(std::size_t size, int alignment) {
  const auto align = static_cast<std::size_t>(alignment > 0 ? alignment : 1);
  if (align <= kAlignment) {
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mutex);
    for (SizeClass& c : pool.classes)
      if (size <= c.blockSize())
        if (void* block = c.Take()) return block;
  }
  const std::size_t wide = align > kAlignment ? align : kAlignment;
  return std::aligned_alloc(wide, (size + wide - 1) / wide * wide);
}

void BulletBlockPool::Free(void* block) {
  if (!block) return;
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  for (SizeClass& c : pool.classes)
    if (c.Holds(block)) {
      c.Give(block);
      return;
    }
  std::free(block);
}

}  // namespace ch
