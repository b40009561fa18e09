#include "app/HeapCounter.h"

#include <cstddef>

// AddressSanitizer brings its own malloc, which must not be interposed again: a sanitized build
// counts nothing (HeapCounter::counting() says so).
#if defined(__SANITIZE_ADDRESS__)
#define CH_HEAP_COUNTER 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CH_HEAP_COUNTER 0
#endif
#endif
#ifndef CH_HEAP_COUNTER
#define CH_HEAP_COUNTER 1
#endif

#if CH_HEAP_COUNTER
// glibc's own entry points, which the interposed ones hand on to.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
}
#endif

namespace {
// Plain thread-local storage in the executable: reading it never allocates.
thread_local std::uint64_t tAllocations = 0;
thread_local int tUncountedScopes = 0;
}  // namespace

namespace ch {
HeapCounter::Uncounted::Uncounted() { ++tUncountedScopes; }
HeapCounter::Uncounted::~Uncounted() { --tUncountedScopes; }
std::uint64_t HeapCounter::onThisThread() { return tAllocations; }
bool HeapCounter::counting() { return CH_HEAP_COUNTER != 0; }
}  // namespace ch

#if CH_HEAP_COUNTER
namespace {
void Count() {
  if (tUncountedScopes == 0) ++tAllocations;
}
}  // namespace

extern "C" {
void* malloc(std::size_t size) {
  Count();
  return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
  Count();
  return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) {
  Count();
  return __libc_realloc(block, size);
}
}
#endif
