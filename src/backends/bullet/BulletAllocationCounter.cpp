#include "backends/bullet/BulletAllocationCounter.h"

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>

namespace ch {

namespace {
std::atomic<uint64_t> gCount{0};

void* CountingAlloc(size_t size) {
  gCount.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size);
}

// Blocks Bullet took before the counter was installed came from malloc too.
void PlainFree(void* memory) { std::free(memory); }
}  // namespace

void BulletAllocationCounter::Install() { btAlignedAllocSetCustom(CountingAlloc, PlainFree); }

uint64_t BulletAllocationCounter::count() { return gCount.load(std::memory_order_relaxed); }

}  // namespace ch
