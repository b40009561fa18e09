#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> gAllocations{0};
}

namespace ch::test {
long AllocationCounter::count() { return gAllocations.load(std::memory_order_relaxed); }
void AllocationCounter::Add() { gAllocations.fetch_add(1, std::memory_order_relaxed); }
}  // namespace ch::test

// Kept out of line: inlined, g++ would pair malloc() with operator delete and warn.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ch::test::AllocationCounter::Add();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
