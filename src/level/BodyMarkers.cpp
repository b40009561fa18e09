#include "level/BodyMarkers.h"

#include "level/LevelManager.h"
#include "level/Player.h"
#include "platform/navigation.h"

namespace ch {

CH_REGISTER_COMPONENT(BodyMarkers);

namespace {
// Room for the crew's ways of a level, so a check costs no allocation.
constexpr std::size_t kExpectedCorners = 64;
constexpr std::size_t kExpectedLegs = 64;

Vec2 Flat(Vec3 v) { return Vec2(v.x, v.z); }

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float length = glm::dot(ab, ab);
  const float t = length > 0.0f ? glm::clamp(glm::dot(p - a, ab) / length, 0.0f, 1.0f) : 0.0f;
  return glm::distance(p, a + ab * t);
}
}  // namespace

void BodyMarkers::ReadFields(FieldReader& fields) {
  fields.Optional("checkSeconds", checkSeconds);
  fields.Optional("routeWidth", routeWidth);
}

// The crew and the bodies are gathered once, at the level's start, so that a kill later on
// costs no allocation.
void BodyMarkers::Start() {
  const LevelManager* level = LevelManager::Instance.get();
  if (!level || level->level < Player::kBroomFromLevel) {
    SetEnabled(false);
    return;
  }
  for (Crewmate* crewmate : Runtime::Get().FindAll<Crewmate>()) crew_.emplace_back(crewmate);
  for (Body* body : Runtime::Get().FindAll<Body>()) bodies_.emplace_back(body);
  corners_.reserve(kExpectedCorners);
  wayCorners_.reserve(kExpectedCorners * kExpectedLegs);
  legs_.reserve(kExpectedLegs);
}

void BodyMarkers::Update() {
  if (Time::time() < nextCheck_) return;
  nextCheck_ = Time::time() + checkSeconds;
  Check();
}

// Nothing moves during a check, so a way found for one body serves the others too.
void BodyMarkers::Check() {
  legs_.clear();
  wayCorners_.clear();
  for (const Ref<Body>& ref : bodies_) {
    Body* body = ref.get();
    if (!body || !body->marker) continue;
    const bool shown = body->gameObject().activeInHierarchy();
    body->marker->SetActive(shown && InSomeWay(body->transform().position()));
  }
}

bool BodyMarkers::InSomeWay(Vec3 place) {
  for (std::size_t walker = 0; walker < crew_.size(); ++walker)
    if (const Crewmate* crewmate = crew_[walker].get(); crewmate && crewmate->gameObject().activeInHierarchy())
      if (InWayOf(walker, *crewmate, place)) return true;
  return false;
}

// The crewmate's way on: to the spot it is at or heading for, then from spot to spot.
bool BodyMarkers::InWayOf(std::size_t walker, const Crewmate& crewmate, Vec3 place) {
  Vec3 from = crewmate.transform().position();
  for (std::size_t i = static_cast<std::size_t>(crewmate.CurrentTaskIndex()); i < crewmate.listTask.size(); ++i) {
    const TaskObject* spot = crewmate.listTask[i].get();
    if (!spot) continue;
    const Vec3 to = spot->transform().position();
    if (LegPasses(LegOf(walker, i, from, to), place)) return true;
    from = to;
  }
  return false;
}

BodyMarkers::Leg BodyMarkers::LegOf(std::size_t walker, std::size_t task, Vec3 from, Vec3 to) {
  for (const Leg& leg : legs_)
    if (leg.walker == walker && leg.task == task) return leg;
  if (!NavMesh::FindPath(from, to, corners_)) corners_.assign({from, to});
  const Leg leg{walker, task, wayCorners_.size(), wayCorners_.size() + corners_.size()};
  wayCorners_.insert(wayCorners_.end(), corners_.begin(), corners_.end());
  legs_.push_back(leg);
  return leg;
}

bool BodyMarkers::LegPasses(const Leg& leg, Vec3 place) const {
  const Vec3* corners = wayCorners_.data() + leg.begin;
  const std::size_t count = leg.end - leg.begin;
  for (std::size_t i = 0; i + 1 < count; ++i)
    if (SegmentDistance(Flat(place), Flat(corners[i]), Flat(corners[i + 1])) < routeWidth) return true;
  return count == 1 && glm::distance(Flat(place), Flat(corners[0])) < routeWidth;
}

}  // namespace ch
