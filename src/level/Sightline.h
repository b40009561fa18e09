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

template <class Blocked>
void Sightline::ForEachBlocker(Vec3 eye, Vec3 point, Blocked blocked) {
  constexpr float kPastHit = 0.01f;
  Vec3 from = eye;
  for (int i = 0; i < kMostBlockers; ++i) {
    const float length = Distance(from, point);
    if (length <= kPastHit) return;
    RaycastHit hit;
    const Ray ray{from, (point - from) / length};
    if (!Physics::Raycast(ray, length, Physics::kAllLayers, hit, QueryTriggers::Ignore)) return;
    if (IsScenery(*hit.collider) && !blocked(*hit.collider)) return;
    from = hit.point + ray.direction * kPastHit;
  }
}

}  // namespace ch
