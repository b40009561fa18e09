/*
 * Collects the objects of a running level and turns their colliders and transforms into the floor
 * distances and points the bot works with. Gather has to run first: it finds the manager and
 * player, fills the lists, then sorts the crew and measures the reaches from what it has just
 * filled. DoorSides afterwards relies on doors and blockers sharing indices, while BodyOf and
 * BodyPlace read only the object handed to them.
 */
#include "app/bot/LevelScan.h"

#include <algorithm>
#include <cmath>

#include "platform/navigation.h"
#include "progress/Constant.h"

namespace ch {

namespace {
template <class T>
std::vector<Ref<T>> RefsOf(const std::vector<T*>& found) {
  return std::vector<Ref<T>>(found.begin(), found.end());
}

// The largest reach of a collider across the floor, scale included.
float FlatRadius(const Collider& collider) {
  const Vec3 scale = collider.transform().lossyScale();
  const float flatScale = std::max(std::abs(scale.x), std::abs(scale.z));
  switch (collider.shape()) {
    case Collider::Shape::Box: {
      // Half the diagonal, so the corners count too: a 3 by 4 box at scale 1 gives 2.5. Height
      // plays no part.
      const Vec3 size = static_cast<const BoxCollider&>(collider).size() * glm::abs(scale);
      return 0.5f * std::hypot(size.x, size.z);
    }
    case Collider::Shape::Sphere:
      return static_cast<const SphereCollider&>(collider).radius() * flatScale;
    case Collider::Shape::Capsule:
      return static_cast<const CapsuleCollider&>(collider).radius() * flatScale;
  }
  return 0.0f;
}

// Depth first, the object before its children. A tagged object without a collider does not end the
// search; its children are still tried.
const Collider* FindTagged(const GameObject& object, const char* tag) {
  if (object.CompareTag(tag))
    if (const auto* own = object.GetComponent<Collider>()) return own;
  for (int i = 0; i < object.transform().childCount(); ++i)
    if (const Collider* found = FindTagged(object.transform().GetChild(i)->gameObject(), tag)) return found;
  return nullptr;
}

// Looks at the object's own components, not its children's; 0 when none of them is a collider.
float LargestOwnCollider(const GameObject& object) {
  float radius = 0.0f;
  for (const auto& component : object.components())
    if (const auto* collider = dynamic_cast<const Collider*>(component.get()))
      radius = std::max(radius, FlatRadius(*collider));
  return radius;
}
}  // namespace

bool LevelScan::Gather() {
  Runtime& runtime = Runtime::Get();
  manager = LevelManager::Instance.get();
  const std::vector<Player*> players = runtime.FindAll<Player>();
  player = players.empty() ? nullptr : players.front();
  // On false the manager and player are already replaced, but the lists and reaches keep their
  // earlier values.
  if (!manager || !player) return false;
  crew = RefsOf(runtime.FindAll<Crewmate>());
  OrderCrewByButtons();
  vents = RefsOf(runtime.FindAll<Vent>());
  doors = RefsOf(runtime.FindAll<Door>());
  // Sized to doors before the matching, so a door that no blocker names keeps a null entry and
  // DoorSides can index both lists alike.
  blockers.assign(doors.size(), nullptr);
  for (DoorBlocker* blocker : runtime.FindAll<DoorBlocker>())
    for (std::size_t i = 0; i < doors.size(); ++i)
      if (blocker->door == doors[i].get()) blockers[i] = blocker;
  bodies = RefsOf(runtime.FindAll<Body>());
  buttons = RefsOf(runtime.FindAll<Button>());
  // Stays 0 in a level without world buttons, which makes ScreenTargets::PressPoint skip its ray
  // test.
  worldLayers = 0;
  for (const WorldButton* button : runtime.FindAll<WorldButton>()) worldLayers |= button->layer;
  MeasureReaches();
  return true;
}

// Buttons run in the order they were made, which need not be the crewmates' order.
void LevelScan::OrderCrewByButtons() {
  const std::vector<ButtonKill*> order = Runtime::Get().FindAll<ButtonKill>();
  auto rank = [&](const Ref<Crewmate>& c) {
    auto at = std::find(order.begin(), order.end(), c->buttonKill.get());
    // A crewmate whose button is not in the list ranks after all the others, and the stable sort
    // keeps such crewmates in the order they were found.
    return at - order.begin();
  };
  std::stable_sort(crew.begin(), crew.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
}

void LevelScan::MeasureReaches() {
  float crewRadius = 0.0f;
  for (const Ref<Crewmate>& c : crew) crewRadius = std::max(crewRadius, LargestOwnCollider(c->gameObject()));
  float bodyRadius = 0.0f;
  for (const Ref<Body>& b : bodies)
    if (const Collider* tagged = FindTagged(b->gameObject(), Constant::TAG_BODY))
      bodyRadius = std::max(bodyRadius, FlatRadius(*tagged));
  // The largest radii are added, as two circles touch at the sum of their radii: 0.3 and 0.5 give
  // 0.8. This replaces the default even when no collider was found, whereas radarReach keeps its
  // default without a radar.
  findRadius = crewRadius + bodyRadius;
  if (const SphereCollider* radar = player->radar.get()) {
    const Vec3 scale = glm::abs(radar->transform().lossyScale());
    radarReach = radar->radius() * std::max(scale.x, scale.z);
  }
}

Body* LevelScan::BodyOf(const Crewmate& crewmate) const {
  const DieObj* remains = crewmate.dieObj.get();
  return remains ? remains->gameObject().GetComponentInChildren<Body>() : nullptr;
}

Vec3 LevelScan::BodyPlace(const Body& body) {
  if (const Collider* tagged = FindTagged(body.gameObject(), Constant::TAG_BODY))
    return tagged->transform().TransformPoint(tagged->center());
  return body.transform().position();
}

// The doorway's gate gives its place and its thin side; a door without one is taken as thin
// along its own facing.
std::pair<Vec3, Vec3> LevelScan::DoorSides(std::size_t door, float beyond) const {
  const DoorBlocker* blocker = blockers[door].get();
  const NavGate* gate = blocker ? blocker->gate.get() : nullptr;
  if (!gate) {
    const Transform& t = doors[door]->transform();
    // The 0.2 takes the place of the half thickness a gate would supply.
    const Vec3 across = t.forward() * (0.2f + beyond);
    return {t.position() + across, t.position() - across};
  }
  const Transform& t = gate->transform();
  const Vec3 center = t.TransformPoint(gate->center);
  // Half extents are measured after the transform, so the gate's rotation and scale count when the
  // thinner side is chosen.
  const Vec3 alongX = t.TransformPoint(gate->center + Vec3(gate->size.x * 0.5f, 0, 0)) - center;
  const Vec3 alongZ = t.TransformPoint(gate->center + Vec3(0, 0, gate->size.z * 0.5f)) - center;
  const Vec3 thin = Magnitude(alongX) < Magnitude(alongZ) ? alongX : alongZ;
  // A gate 2 wide and 0.2 thick at scale 1, with beyond 0.5, puts the points 0.6 either side of
  // its centre. A zero thickness has no direction to normalize, so a fixed unit step along z is
  // used instead.
  const Vec3 across = Magnitude(thin) > 0.0f ? thin + glm::normalize(thin) * beyond : Vec3(0, 0, 1);
  return {center + across, center - across};
}

}  // namespace ch
