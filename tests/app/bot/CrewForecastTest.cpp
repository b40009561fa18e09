// The crew forecast's search for when a crewmate first comes near a point, checked against its
// own track walked in small time steps, over points all round the crewmate's way and far from it.
#include <optional>
#include <ostream>

#include "app/bot/CrewForecast.h"
#include "level/LevelFixture.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

constexpr float kStep = 0.002f;   // seconds between the looks of the slow search
constexpr float kSlack = 0.01f;   // units the slow search may miss a brush by
constexpr float kLast = 30.0f;    // seconds: past the end of the crewmate's way

struct NearCase {
  const char* name;
  float radius;
  float from;
  int leastNear;  // of the points, how many at least the way passes
};

void PrintTo(const NearCase& c, std::ostream* os) { *os << c.name; }

class CrewForecastNear : public LevelFixture, public ::testing::WithParamInterface<NearCase> {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    SpawnFloor(0, 0, 40, 40);
    AddLevel(3, 1);
    crewmate = SpawnCrewmate(Vec3(-6, kFloor, -4), {SpawnSpot(Vec3(5, 0, -4), 1.0f, 0.1f),
                                                     SpawnSpot(Vec3(5, 0, 3), 2.0f, 0.1f),
                                                     SpawnSpot(Vec3(-2, 0, 6), 1.0f, 0.1f)});
    Built();
    Frames(1);
    legs.Reset(1);
    forecast.Build(*crewmate, 0, legs);
  }
  static float Across(Vec3 a, Vec3 b) { return Distance(Vec3(a.x, 0, a.z), Vec3(b.x, 0, b.z)); }

  Crewmate* crewmate = nullptr;
  LegCache legs;
  CrewForecast forecast;
};

TEST_P(CrewForecastNear, AgreesWithWalkingTheTrackStepByStep) {
  const NearCase& c = GetParam();
  int near = 0, never = 0;
  for (float x = -16; x <= 16; x += 1.0f)
    for (float z = -16; z <= 16; z += 1.0f) {
      const Vec3 point(x, kFloor, z);
      const std::optional<float> found = forecast.FirstWithin(point, c.radius, c.from);
      std::optional<float> walked;
      for (float t = c.from; t <= kLast && !walked; t += kStep)
        if (Across(forecast.PositionAt(t), point) <= c.radius - kSlack) walked = t;
      if (!found) {
        EXPECT_FALSE(walked) << "the way passes (" << x << ", " << z << ") at " << *walked;
        ++never;
        continue;
      }
      ++near;
      EXPECT_GE(*found, c.from);
      EXPECT_LE(Across(forecast.PositionAt(*found), point), c.radius + 1e-3f) << x << ", " << z;
      EXPECT_LE(*found, walked.value_or(kLast) + kStep) << x << ", " << z;
    }
  EXPECT_GE(near, c.leastNear) << "points along the way";
  EXPECT_GT(never, 400) << "and points far from it";
}

INSTANTIATE_TEST_SUITE_P(Searches, CrewForecastNear,
                         ::testing::Values(NearCase{"CloseFromTheStart", 1.0f, 0.0f, 20},
                                           NearCase{"WideFromTheStart", 3.0f, 0.0f, 60},
                                           NearCase{"CloseLater", 1.0f, 6.0f, 10},
                                           NearCase{"AfterTheWayEnds", 1.5f, 25.0f, 5}),
                         CaseName());

}  // namespace
}  // namespace ch::test
