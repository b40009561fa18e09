/*
 * Decides whether scenery hides the player from the camera. Hidden spreads points over the body
 * and asks Covered about each one, until a majority settles the answer. Covered walks the blockers
 * on that ray from the nearest on and passes through those that are not drawn opaque, so a faded
 * wall does not count as cover.
 */
#include "level/Sightline.h"

namespace ch {

Sightline::Points Sightline::BodyPoints(const Camera& camera, Vec3 feet, float margin) {
  constexpr std::array<float, 3> kHeights{0.15f, 0.6f, 1.05f};
  constexpr std::array<float, 3> kSides{-1.0f, 0.0f, 1.0f};
  Vec3 across = camera.transform().right();
  across.y = 0.0f;
  // With no horizontal part left in the camera's right axis, world x stands in, since a zero
  // vector cannot be normalised.
  across = Magnitude(across) > 0.0f ? glm::normalize(across) : Vec3(1, 0, 0);
  Points points;
  std::size_t n = 0;
  // With no margin the side points lie 0.35 * 0.8 = 0.28 units from the middle.
  for (float height : kHeights)
    for (float side : kSides) points[n++] = feet + Vec3(0, height, 0) + across * side * (kBodyRadius * 0.8f + margin);
  return points;
}

RayReach Sightline::Reach(Vec3 eye, const Points& points) {
  RayReach reach{eye, eye};
  for (Vec3 point : points) {
    reach.min = glm::min(reach.min, point);
    reach.max = glm::max(reach.max, point);
  }
  return reach;
}

bool Sightline::IsScenery(const Collider& collider) { return !collider.isTrigger() && !collider.attachedRigidbody(); }

bool Sightline::AnyOpaque(const GameObject& object) {
  // An inactive object also rules out its children, so the search stops here.
  if (!object.activeInHierarchy()) return false;
  if (const auto* renderer = object.GetComponent<Renderer>(); renderer && renderer->isActiveAndEnabled()) {
    const Material* material = renderer->sharedMaterial();
    const float alpha = material ? material->GetColor(Material::kColor).a : 1.0f;
    // Fade and material alpha multiply: a fade of 0.5 on a solid material gives 0.5, which does
    // not block. A renderer without a material counts as solid.
    if (renderer->fade * alpha >= 0.99f) return true;
  }
  for (int i = 0; i < object.transform().childCount(); ++i)
    if (AnyOpaque(object.transform().GetChild(i)->gameObject())) return true;
  return false;
}

bool Sightline::DrawnOpaque(const Collider& blocker) { return AnyOpaque(blocker.gameObject()); }

// Counting stops at a majority either way: the points left cannot change the answer.
bool Sightline::Hidden(const Camera& camera, Vec3 feet) {
  // Five of nine. The count is odd, so one side always reaches it.
  constexpr int kMajority = kPoints / 2 + 1;
  const Vec3 eye = camera.transform().position();
  const Points points = BodyPoints(camera, feet, 0.0f);
  const RayBatch still(Reach(eye, points));
  int blocked = 0, clear = 0;
  for (Vec3 point : points) {
    ++(Covered(eye, point) ? blocked : clear);
    if (blocked == kMajority || clear == kMajority) break;
  }
  return blocked == kMajority;
}

bool Sightline::Covered(Vec3 eye, Vec3 point) {
  bool covered = false;
  // Returning false ends the walk, so the first opaque blocker settles the point.
  ForEachBlocker(eye, point, [&covered](const Collider& blocker) {
    covered = DrawnOpaque(blocker);
    return !covered;
  });
  return covered;
}

}  // namespace ch
