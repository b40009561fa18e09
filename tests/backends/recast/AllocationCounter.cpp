/*
 * Reads and raises one shared atomic count; relaxed order is enough because no other memory
 * depends on it.
 */
#include "AllocationCounter.h"

#define CH_COUNT_ALLOCATIONS
#include "support/ThreadAllocations.h"

namespace ch::test {
long AllocationCounter::count() { return gAllAllocations.load(std::memory_order_relaxed); }
void AllocationCounter::Add() { gAllAllocations.fetch_add(1, std::memory_order_relaxed); }
}  // namespace ch::test
