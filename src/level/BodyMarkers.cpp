#include "level/BodyMarkers.h"

#include "level/LevelManager.h"
#include "level/Player.h"
#include "platform/navigation.h"

namespace ch {

CH_REGISTER_COMPONENT(BodyMarkers);

namespace {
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
  corners_.reserve(64);
}

void BodyMarkers::Update() {
  if (Time::time() < nextCheck_) return;
  nextCheck_ = Time::time() + checkSeconds;
  Check();
}

void BodyMarkers::Check() {
  for (const Ref<Body>& ref : bodies_) {
    Body* body = ref.get();
    if (!body || !body->marker) continue;
    const bool shown = body->gameObject().activeInHierarchy();
    body->marker->SetActive(shown && InSomeWay(body->transform().position()));
  }
}

bool BodyMarkers::InSomeWay(Vec3 place) {
  for (const Ref<Crewmate>& ref : crew_)
    if (const Crewmate* crewmate = ref.get(); crewmate && crewmate->gameObject().activeInHierarchy())
      if (InWayOf(*crewmate, place)) return true;
  return false;
}

// The crewmate's way on: to the spot it is at or heading for, then from spot to spot.
bool BodyMarkers::InWayOf(const Crewmate& crewmate, Vec3 place) {
  Vec3 from = crewmate.transform().position();
  for (std::size_t i = static_cast<std::size_t>(crewmate.CurrentTaskIndex()); i < crewmate.listTask.size(); ++i) {
    const TaskObject* spot = crewmate.listTask[i].get();
    if (!spot) continue;
    const Vec3 to = spot->transform().position();
    if (LegPasses(from, to, place)) return true;
    from = to;
  }
  return false;
}

bool BodyMarkers::LegPasses(Vec3 from, Vec3 to, Vec3 place) {
  if (!NavMesh::FindPath(from, to, corners_)) corners_.assign({from, to});
  for (std::size_t i = 0; i + 1 < corners_.size(); ++i)
    if (SegmentDistance(Flat(place), Flat(corners_[i]), Flat(corners_[i + 1])) < routeWidth) return true;
  return corners_.size() == 1 && glm::distance(Flat(place), Flat(corners_[0])) < routeWidth;
}

}  // namespace ch
