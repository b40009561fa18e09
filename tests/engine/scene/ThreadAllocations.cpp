#include "ThreadAllocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local long tAllocations = 0;
}  // namespace

namespace ch::test {
long ThreadAllocations::count() { return tAllocations; }
}  // namespace ch::test

// Kept out of line: inlined, g++ would pair malloc() with operator delete and warn.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++tAllocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
