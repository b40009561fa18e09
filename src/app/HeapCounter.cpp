#include "app/HeapCounter.h"

#include <cstddef>

// glibc's own entry points, which the interposed ones hand on to.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
}

namespace {
// Plain thread-local storage in the executable: reading it never allocates.
thread_local std::uint64_t tAllocations = 0;
}  // namespace

namespace ch {
std::uint64_t HeapCounter::onThisThread() { return tAllocations; }
}  // namespace ch

extern "C" {
void* malloc(std::size_t size) {
  ++tAllocations;
  return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
  ++tAllocations;
  return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) {
  ++tAllocations;
  return __libc_realloc(block, size);
}
}
