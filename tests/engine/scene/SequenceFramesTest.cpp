/*
 * Checks, by counting this thread's heap allocations, that sequences and their frames run on
 * reused blocks. Both tests do the work once first, then read the counter, repeat the work and
 * compare.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Sequence.h"
#include "support/ThreadAllocations.h"

namespace ch::test {
namespace {

Sequence TwoSteps(int& steps) {
  ++steps;
  co_await NextFrame{};
  ++steps;
}

TEST(SequenceFrames, StartingAndDroppingSequencesTakesNoHeap) {
  int steps = 0;
  { Sequence first = TwoSteps(steps); }
  const long before = ThreadAllocations();
  for (int i = 0; i < 200; ++i) {
    // Both sequences are alive together, so each round needs two frames at once.
    Sequence fade = TwoSteps(steps);
    Sequence typing = TwoSteps(steps);
  }
  EXPECT_EQ(ThreadAllocations() - before, 0);
}

// Past the blocks made at start a size goes to the heap once; freed, its blocks are used again.
TEST(SequenceFrames, BlocksFreedAreUsedAgainAndHugeFramesGoToTheHeap) {
  std::vector<void*> frames;
  // Room made beforehand keeps push_back from adding allocations of its own to the count.
  frames.reserve(64);
  for (int i = 0; i < 40; ++i) frames.push_back(SequenceFrames::Allocate(300));
  for (void* frame : frames) SequenceFrames::Free(frame, 300);
  frames.clear();
  const long before = ThreadAllocations();
  for (int i = 0; i < 40; ++i) frames.push_back(SequenceFrames::Allocate(300));
  for (void* frame : frames) SequenceFrames::Free(frame, 300);
  EXPECT_EQ(ThreadAllocations() - before, 0);
  void* huge = SequenceFrames::Allocate(100000);
  EXPECT_EQ(ThreadAllocations() - before, 1);
  SequenceFrames::Free(huge, 100000);
}

}  // namespace
}  // namespace ch::test
