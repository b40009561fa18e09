/*
 * Checks the one-line JSON text made from an event: key order, UTC time with milliseconds, and
 * bytes that are not UTF-8.
 */
#include <gtest/gtest.h>

#include "backends/local/EventFile.h"

namespace ch::test {
namespace {

// The 7 ms show that the fraction is padded to three digits, .007.
const EventFile::Clock::time_point kNoon = EventFile::Clock::from_time_t(1798632000) + std::chrono::milliseconds(7);

TEST(EventFile, LinesAreCompactInTheirOrder) {
  EXPECT_EQ(EventFile::Line(kNoon, "Level_Win", {{"Level", "12"}, {"Ads_Type", "Reward"}}),
            R"({"time":"2026-12-30T12:00:00.007Z","event":"Level_Win","params":{"Level":"12","Ads_Type":"Reward"}})");
  // With no parameters the params key is left out, not written as an empty object.
  EXPECT_EQ(EventFile::Line(kNoon, "Share", {}), R"({"time":"2026-12-30T12:00:00.007Z","event":"Share"})");
}

TEST(EventFile, TextThatIsNotUtf8StillMakesALine) {
  EXPECT_EQ(EventFile::Line(kNoon, "Say", {{"Text", "a\xff\"b"}}),
            "{\"time\":\"2026-12-30T12:00:00.007Z\",\"event\":\"Say\",\"params\":{\"Text\":\"a\xEF\xBF\xBD\\\"b\"}}");
}

}  // namespace
}  // namespace ch::test
