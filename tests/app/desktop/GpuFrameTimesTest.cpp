/*
 * Checks the median, the 95th percentile and the printed summary of GPU frame times against a
 * table of small runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/desktop/GpuFrameTimes.h"

namespace ch::test {
namespace {

struct Case {
  const char* name;
  std::vector<float> added;
  float median, p95;
  const char* summary;
};

// Untimed frames (0) are left out of the figures; a run with none timed prints nothing.
TEST(GpuFrameTimesTest, FiguresOfTheTimedFrames) {
  // The expected figures fit the sorted, timed values indexed by share times count, rounded down.
  // For twenty values, 0.5 gives index 10, which holds 11, and 0.95 gives index 19, which holds
  // 20.
  const Case cases[] = {
      {"none", {}, 0, 0, ""},
      {"only untimed", {0, 0, 0}, 0, 0, ""},
      {"one", {2500}, 2500, 2500, ", gpu frame median 2500.0 us, p95 2500.0 us"},
      {"untimed left out", {0, 1000, 0, 3000, 2000}, 2000, 3000, ", gpu frame median 2000.0 us, p95 3000.0 us"},
      {"twenty", {20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 11, 20,
       ", gpu frame median 11.0 us, p95 20.0 us"},
  };
  for (const Case& c : cases) {
    GpuFrameTimes times;
    for (float micros : c.added) times.Add(micros);
    EXPECT_FLOAT_EQ(times.At(0.5), c.median) << c.name;
    EXPECT_FLOAT_EQ(times.At(0.95), c.p95) << c.name;
    EXPECT_EQ(times.Summary(), c.summary) << c.name;
  }
}

}  // namespace
}  // namespace ch::test
