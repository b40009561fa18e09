// Every shipped level scene as the game loads it: its books, crew, colours, task shares, vents,
// reachability on the navigation mesh (closed doors included), a crew left alone, and the bodies
// to sweep.
#include <algorithm>
#include <map>

#include "CrewTimeline.h"
#include "LevelSceneFixture.h"

namespace ch::test {
namespace {

// Loads a shipped level scene for every level number and checks both its data and how it plays.
// LevelScene loads the level and keeps pointers into it before a single frame has run, so tests
// that need started objects run frames themselves. The solo run simulates the crew until the bar
// is full, while the body tests simulate nothing and compare contact times predicted by
// CrewTimeline with a walking budget for the player. The suites at the end decide which levels
// each group of tests sees.
constexpr int kFirstSweepLevel = 20;
constexpr float kPlayerSpeed = 5.0f;
constexpr float kSweepSeconds = 5.0f;
// Allowance per body for the tap and the last steps, added on top of the walk and the sweep.
constexpr float kTapAndCloseIn = 1.0f;
// A crewmate's capsule (radius 0.35) meets a body's trigger (radius 0.55) at this distance.
constexpr float kContact = 0.9f;
constexpr float kVentGap = 6.0f;
constexpr int kVentArrows = 4;
// Also the cap on the simulated time, so a crew that makes no progress ends the loop instead of
// hanging it.
constexpr float kSlowestBar = 100.0f;
constexpr float kFastestBar = 30.0f;
// Agents begin at speed zero, so standing still during this first half second does not count as
// being held up.
constexpr float kWalkStarting = 0.5f;
// Crewmates may wait a moment for each other in a doorway; longer means one blocks the other.
constexpr float kLongestHold = 3.0f;
constexpr float kCrawl = 0.2f;

float Gap(const Transform& a, const Transform& b) { return glm::length(Flat(a.position()) - Flat(b.position())); }

// Straight-line distance in RGB with alpha left out. Channel differences of 0.2, 0.1 and 0.1 give
// about 0.245, enough between two pool colours (0.2) but not between a pool colour and the player
// (0.3).
float ColourGap(Color a, Color b) { return glm::length(Vec3(a.r - b.r, a.g - b.g, a.b - b.b)); }

// Reads the parent's name, so the crewmate must sit under a parent object.
const std::string& NameOf(const Crewmate& c) { return c.transform().parent()->gameObject().name; }

// A crewmate is held up when it (nearly) stands still away from the spot it is walking to.
bool HeldUp(const Crewmate& c) {
  const Ref<TaskObject>& spot = c.listTask[static_cast<std::size_t>(c.CurrentTaskIndex())];
  // Both halves are needed: a crewmate working at its spot stands still too, but within its
  // stopping distance.
  return Magnitude(c.meshAgent->velocity()) < kCrawl &&
         Distance(c.transform().position(), spot->transform().position()) > c.meshAgent->stoppingDistance;
}

class LevelScene : public LevelSceneFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    LevelSceneFixture::SetUp();
    // A fatal failure in SetUp makes googletest skip the test body, so no test runs on a scene
    // that did not load.
    ASSERT_TRUE(Load(GetParam())) << loadLog;
    level = LevelManager::Instance.get();
    ASSERT_NE(level, nullptr);
    crew = Crew();
  }
  // Entry i belongs to crew[i]. A route that cannot be planned fails the test but still leaves its
  // entry in the result, since a fatal assertion cannot be used in a function that returns a
  // value.
  std::vector<CrewTimeline> Timelines() const {
    std::vector<CrewTimeline> lines(crew.size());
    for (std::size_t i = 0; i < crew.size(); ++i) EXPECT_TRUE(lines[i].Plan(*crew[i])) << NameOf(*crew[i]) << " cannot walk its route";
    return lines;
  }
  // The earliest contact of the whole crew with a body at this place. It stays kNever when nobody
  // passes: times of 12, kNever and 9 give 9.
  static float FirstContact(const std::vector<CrewTimeline>& lines, Vec3 at) {
    float first = kNever;
    for (const CrewTimeline& line : lines) first = std::min(first, line.FirstContact(Flat(at), kContact));
    return first;
  }

  LevelManager* level = nullptr;
  std::vector<Crewmate*> crew;
};

// The two empty subclasses exist because googletest ties a level range to a fixture class; a test
// goes to the class whose levels it holds for.
class EarlyLevel : public LevelScene {};
class BroomScene : public LevelScene {};

TEST_P(LevelScene, LoadsAndStartsWithoutComplaint) {
  ::testing::internal::CaptureStderr();
  Frames(3);
  const std::string log = loadLog + ::testing::internal::GetCapturedStderr();
  // newErrors was counted during the load alone; trouble in the three frames shows up through the
  // log text below.
  EXPECT_EQ(newErrors, 0) << log;
  EXPECT_EQ(log.find("warning:"), std::string::npos) << log;
  EXPECT_EQ(log.find("error:"), std::string::npos) << log;
}

TEST_P(LevelScene, ItsBooksMatchItsCrew) {
  EXPECT_EQ(level->level, GetParam());
  EXPECT_EQ(level->numCrewmate, static_cast<int>(crew.size()));
  EXPECT_FLOAT_EQ(level->currentPercentTask, 0.0f);
  EXPECT_GT(level->bonusMoney, 0);
}

TEST_P(LevelScene, EachCrewmateGetsAColourOfItsOwnThatIsNotThePlayers) {
  // A copy taken before any frame runs, so it holds the pool as the scene defines it.
  const std::vector<Color> pool = level->colorCrewmates;
  ASSERT_GE(pool.size(), crew.size());
  const Color player = runtime->FindAll<Player>().front()->color;
  for (std::size_t i = 0; i < pool.size(); ++i) {
    EXPECT_GT(ColourGap(pool[i], player), 0.3f) << "pool entry " << i << " passes for the player";
    for (std::size_t j = i + 1; j < pool.size(); ++j) EXPECT_GT(ColourGap(pool[i], pool[j]), 0.2f) << "pool entries " << i << " and " << j;
  }
  // Crew colours are compared after a frame, because right after the load nothing has started yet.
  Frames(1);
  for (std::size_t i = 0; i < crew.size(); ++i)
    for (std::size_t j = i + 1; j < crew.size(); ++j) EXPECT_NE(crew[i]->color, crew[j]->color);
}

TEST_P(LevelScene, EveryCrewmateWorksAtSpotsOfItsOwnAndTheSharesCanFillTheBar) {
  std::map<const TaskObject*, int> owners;
  float shares = 0;
  for (Crewmate* c : crew) {
    EXPECT_FALSE(c->listTask.empty()) << NameOf(*c);
    for (const Ref<TaskObject>& spot : c->listTask) {
      ASSERT_TRUE(spot) << NameOf(*c);
      EXPECT_GT(spot->timeToDone, 0.0f);
      EXPECT_GT(spot->percent, 0.0f);
      shares += spot->percent;
      // A spot listed twice by one crewmate counts as two owners, and one that nobody lists reads
      // as 0 below, so both fail the check for exactly one.
      ++owners[spot.get()];
    }
  }
  EXPECT_GE(shares, 1.0f);
  for (TaskObject* spot : runtime->FindAll<TaskObject>())
    EXPECT_EQ(owners[spot], 1) << spot->gameObject().name << " must belong to exactly one crewmate";
}

TEST_P(LevelScene, VentsAreLinkedBothWaysAndFarApart) {
  const std::vector<Vent*> vents = runtime->FindAll<Vent>();
  EXPECT_GE(vents.size(), 2u);
  for (Vent* vent : vents) {
    const std::string& name = vent->gameObject().name;
    EXPECT_FALSE(vent->ventNeighbour.empty()) << name;
    EXPECT_LE(vent->ventNeighbour.size(), static_cast<std::size_t>(kVentArrows)) << name;
    for (const Ref<Vent>& other : vent->ventNeighbour) {
      ASSERT_TRUE(other) << name;
      EXPECT_NE(other.get(), vent) << name;
      const auto& back = other->ventNeighbour;
      EXPECT_NE(std::find(back.begin(), back.end(), vent), back.end()) << other->gameObject().name << " does not lead back to " << name;
    }
    for (Vent* other : vents) {
      if (other == vent) continue;
      EXPECT_GE(Gap(vent->transform(), other->transform()), kVentGap) << name << " and " << other->gameObject().name;
    }
  }
}

TEST_P(LevelScene, EverySpotIsOnTheMeshAndReachableFromEveryCrewmatesStart) {
  ASSERT_TRUE(NavMesh::available());
  std::vector<Vec3> corners;
  for (TaskObject* spot : runtime->FindAll<TaskObject>()) {
    const Vec3 at = spot->transform().position();
    const std::optional<Vec3> onMesh = NavMesh::NearestPoint(at);
    ASSERT_TRUE(onMesh) << spot->gameObject().name;
    // The nearest mesh point may lie some way off, so finding one is not enough; it must be almost
    // at the spot itself.
    EXPECT_LT(glm::length(Flat(*onMesh) - Flat(at)), 0.1f) << spot->gameObject().name << " stands off the walkable floor";
    for (Crewmate* c : crew)
      EXPECT_TRUE(NavMesh::FindPath(c->transform().position(), at, corners)) << NameOf(*c) << " cannot reach " << spot->gameObject().name;
  }
}

// Nobody stops the crew (placed bodies are cleared away): every crewmate keeps walking or
// working, and the bar fills within the curve's range.
TEST_P(LevelScene, LeftAloneTheCrewFillsTheBarWithoutGettingStuck) {
  // PlacedBodies returns its own list, so destroying bodies does not disturb this loop.
  for (DieObj* body : PlacedBodies()) runtime->Destroy(&body->gameObject());
  Frames(2);
  game->gameState = GameState::Running;
  std::map<const Crewmate*, float> stuckSince;
  float t = 0;
  for (; t < kSlowestBar && level->currentPercentTask < 1.0f; t += kFrame) {
    runtime->RunFrame(kFrame);
    for (const Crewmate* c : crew) {
      if (t < kWalkStarting || !HeldUp(*c)) {
        stuckSince.erase(c);
        continue;
      }
      // try_emplace keeps the time already stored, so the wait is measured from its beginning:
      // held since 10 s, a crewmate passes at 12.9 s and fails at 13.1 s. Moving again erases the
      // entry and restarts the count.
      const float since = stuckSince.try_emplace(c, t).first->second;
      const Vec3 at = c->transform().position();
      ASSERT_LT(t - since, kLongestHold) << NameOf(*c) << " is stuck at (" << at.x << ", " << at.z << ")";
    }
  }
  EXPECT_GE(level->currentPercentTask, 1.0f) << "the bar is at " << level->currentPercentTask << " after " << t << " s";
  // A bar that fills in under 30 seconds would leave the player too little time, so finishing
  // early fails as well.
  EXPECT_GE(t, kFastestBar);
}

TEST_P(EarlyLevel, ShowsNoBodyBeforeTheBroom) { EXPECT_TRUE(PlacedBodies().empty()); }

TEST_P(BroomScene, PlacesBodiesInTheCrewsWay) {
  const std::vector<DieObj*> bodies = PlacedBodies();
  ASSERT_FALSE(bodies.empty());
  const std::vector<CrewTimeline> lines = Timelines();
  for (DieObj* body : bodies)
    EXPECT_LT(FirstContact(lines, body->transform().position()), kNever) << body->gameObject().name << " lies where no crewmate walks";
}

// The player walks to each body in the order they would be found, taps, closes in and sweeps:
// each must be gone before the first crewmate could touch it.
TEST_P(BroomScene, LetsThePlayerSweepEveryBodyBeforeItIsFound) {
  const std::vector<CrewTimeline> lines = Timelines();
  std::vector<std::pair<float, Vec3>> found;
  for (DieObj* body : PlacedBodies()) found.emplace_back(FirstContact(lines, body->transform().position()), body->transform().position());
  // Sorted by time alone, which needs no ordering of positions.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  Vec3 here = runtime->FindAll<Player>().front()->transform().position();
  float t = 0;
  std::vector<Vec3> corners;
  for (auto [deadline, body] : found) {
    ASSERT_TRUE(NavMesh::FindPath(here, body, corners));
    // The time runs on from body to body. A first walk of 20 units costs 20 / 5 + 1 + 5 = 10 s; a
    // second of 10 units adds 8, so that body must not be touched before 18 s.
    t += NavMesh::PathLength(corners) / kPlayerSpeed + kTapAndCloseIn + kSweepSeconds;
    EXPECT_LE(t, deadline) << "the body at (" << body.x << ", " << body.z << ") is found first";
    here = body;
  }
}

std::string LevelName(const ::testing::TestParamInfo<int>& info) { return "Level_" + std::to_string(info.param); }

// Range leaves out its end, hence the + 1 here; the early suite below uses the same rule to stop
// at level 19.
INSTANTIATE_TEST_SUITE_P(Shipped, LevelScene, ::testing::Range(1, kLevels + 1), LevelName);
INSTANTIATE_TEST_SUITE_P(Shipped, EarlyLevel, ::testing::Range(1, kFirstSweepLevel), LevelName);
INSTANTIATE_TEST_SUITE_P(Shipped, BroomScene, ::testing::Range(kFirstSweepLevel, kLevels + 1), LevelName);

}  // namespace
}  // namespace ch::test
