#pragma once
// The heap allocations made through operator new, by this thread and by all threads, for tests
// that show a path allocates nothing. One file of the test binary defines CH_COUNT_ALLOCATIONS
// before including this header; that file replaces the binary's operator new with one that
// counts.
#include <atomic>
#include <cstdlib>
#include <new>

namespace ch::test {
inline thread_local long tThreadAllocations = 0;
inline std::atomic<long> gAllAllocations{0};
inline long ThreadAllocations() { return tThreadAllocations; }
}  // namespace ch::test

#ifdef CH_COUNT_ALLOCATIONS
// Kept out of line: inlined, g++ would pair malloc() with operator delete and warn.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++ch::test::tThreadAllocations;
  ch::test::gAllAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif
