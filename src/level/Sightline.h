#pragma once
#include <array>

#include "platform/physics.h"

namespace ch {

// What stands between the camera and the player: points spread over the player's body and the
// colliders that each ray from the camera to them meets first. Moving bodies (crewmates, pets)
// and triggers are never in the way; scenery (walls, doors, props) is.
class Sightline {
 public:
  static constexpr int kPoints = 9;
  static constexpr float kBodyRadius = 0.35f;
  static constexpr float kBodyHeight = 1.2f;
  static constexpr int kMostBlockers = 4;  // per ray; more than that is one solid wall anyway
  using Points = std::array<Vec3, kPoints>;

  // Three heights of the body, each at its middle and at both sides across the view, the sides
  // pushed out by `margin`.
  static Points BodyPoints(const Camera& camera, Vec3 feet, float margin);
  // The box that every cast between `eye` and the points stays in.
  static RayReach Reach(Vec3 eye, const Points& points);
  // Calls `blocked(collider)` for each piece of scenery between `eye` and `point`, nearest first,
  // for as long as it answers true.
  template <class Blocked>
  static void ForEachBlocker(Vec3 eye, Vec3 point, Blocked blocked);
  // A blocker hides what is behind it while a renderer on it or below it is drawn opaque.
  static bool DrawnOpaque(const Collider& blocker);
  // More than half of the body's points sit behind something drawn opaque.
  static bool Hidden(const Camera& camera, Vec3 feet);

 private:
  static bool Covered(Vec3 eye, Vec3 point);
  static bool IsScenery(const Collider& collider);
  static bool AnyOpaque(const GameObject& object);
};

// Each blocker is looked for past the one before it, as a fresh cast from just behind that one
// would: what it starts inside of, or within kPastHit after it, is not met. One cast's hits
// serve several blockers; another cast follows only when they run out.
template <class Blocked>
void Sightline::ForEachBlocker(Vec3 eye, Vec3 point, Blocked blocked) {
  constexpr float kPastHit = 0.01f;
  std::array<RaycastHit, kMostBlockers> hits;
  Vec3 from = eye;
  int met = 0;
  while (met < kMostBlockers) {
    const float length = Distance(from, point);
    if (length <= kPastHit) return;
    const Ray ray{from, (point - from) / length};
    const std::size_t found = Physics::RaycastAll(ray, length, Physics::kAllLayers, hits, QueryTriggers::Ignore);
    // Along this ray, where the cast after the last blocker met starts; before any, behind the
    // ray's origin, since a cast's first hit is always met.
    float next = -1.0f;
    for (std::size_t i = 0; i < found && met < kMostBlockers; ++i) {
      if (hits[i].distance <= next) continue;
      if (length - next <= kPastHit) return;
      ++met;
      if (IsScenery(*hits[i].collider) && !blocked(*hits[i].collider)) return;
      next = hits[i].distance + kPastHit;
    }
    if (found < hits.size()) return;
    from = ray.origin + ray.direction * next;
  }
}

}  // namespace ch
