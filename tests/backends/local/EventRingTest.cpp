/*
 * Checks the fixed-size event queue: first in, first out past the wrap, refusal when full, no heap
 * use for short texts, and clearing.
 */
#include <gtest/gtest.h>

#include <string>

#include "backends/local/EventRing.h"
#define CH_COUNT_ALLOCATIONS
#include "support/ThreadAllocations.h"

namespace ch::test {
namespace {

using Clock = std::chrono::system_clock;

TEST(EventRing, KeepsOrderAcrossTheWrapAndRefusesWhenFull) {
  EventRing ring(3);
  EventRing::Event out = EventRing::Blank();
  const std::string name = "Level_Win", parameter = "Level";
  const std::string values[] = {"1", "2", "3", "4", "5"};
  // The ring, the event to fill and the strings are all made before this, so that only the pushes
  // and the pop are measured.
  const long before = ThreadAllocations();
  EXPECT_TRUE(ring.Push(Clock::time_point{}, name, parameter, values[0]));
  EXPECT_TRUE(ring.Push(Clock::time_point{}, name, parameter, values[1]));
  ASSERT_TRUE(ring.PopInto(out));
  EXPECT_EQ(out.value, "1");
  EXPECT_TRUE(ring.Push(Clock::time_point{}, name, parameter, values[2]));
  // The fourth push into three slots has to reuse the place the pop freed, so the ring now holds
  // 2, 3 and 4 across the wrap.
  EXPECT_TRUE(ring.Push(Clock::time_point{std::chrono::seconds(7)}, name, parameter, values[3]));
  EXPECT_FALSE(ring.Push(Clock::time_point{}, name, parameter, values[4])) << "three slots, three waiting";
  EXPECT_EQ(ThreadAllocations() - before, 0) << "queuing short texts allocates nothing";
  for (const char* expected : {"2", "3", "4"}) {
    ASSERT_TRUE(ring.PopInto(out));
    EXPECT_EQ(out.value, expected);
    EXPECT_EQ(out.name, name);
    EXPECT_EQ(out.parameter, parameter);
  }
  // The last event popped is value 4, the one pushed with a time of seven seconds.
  EXPECT_EQ(out.when, Clock::time_point{std::chrono::seconds(7)});
  EXPECT_FALSE(ring.PopInto(out));
  EXPECT_TRUE(ring.empty());
}

TEST(EventRing, ClearDropsEverythingWaiting) {
  EventRing ring(2);
  ring.Push(Clock::now(), "a", "b", "c");
  ring.Clear();
  EventRing::Event out = EventRing::Blank();
  EXPECT_FALSE(ring.PopInto(out));
  // Both pushes fit a ring of two only if Clear gave back the slot of the first event.
  EXPECT_TRUE(ring.Push(Clock::now(), "d", "e", "f"));
  EXPECT_TRUE(ring.Push(Clock::now(), "g", "h", "i"));
}

}  // namespace
}  // namespace ch::test
