#pragma once
// Where a crewmate will be when, if nobody stops it: it walks the navigation mesh's shortest way
// from spot to spot at its speed and works at each for the spot's time. The level design's own
// planner reasons the same way, so these figures check its promises against the real mesh.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "level/Crewmate.h"
#include "level/TaskObject.h"
#include "platform/navigation.h"

namespace ch::test {

inline constexpr float kNever = std::numeric_limits<float>::infinity();

struct Walk {
  float start, end;  // seconds
  Vec2 from, to;     // x, z
};

inline Vec2 Flat(Vec3 p) { return Vec2(p.x, p.z); }

class CrewTimeline {
 public:
  // False when a leg of the route does not reach its spot.
  bool Plan(const Crewmate& crewmate) {
    Vec3 here = crewmate.transform().position();
    float t = 0;
    std::vector<Vec3> corners;
    for (const Ref<TaskObject>& spot : crewmate.listTask) {
      if (!spot || !NavMesh::FindPath(here, spot->transform().position(), corners)) return false;
      for (std::size_t i = 1; i < corners.size(); ++i) {
        const float seconds = glm::length(Flat(corners[i]) - Flat(corners[i - 1])) / crewmate.moveSpeed;
        walks_.push_back({t, t + seconds, Flat(corners[i - 1]), Flat(corners[i])});
        t += seconds;
      }
      t += spot->timeToDone;
      done_.emplace_back(t, spot->percent);
      here = spot->transform().position();
    }
    return true;
  }

  // The first moment the crewmate comes within `radius` of `point`.
  float FirstContact(Vec2 point, float radius) const {
    for (const Walk& w : walks_) {
      const Vec2 d = w.to - w.from, f = w.from - point;
      const float a = glm::dot(d, d), b = 2 * glm::dot(f, d), c = glm::dot(f, f) - radius * radius;
      if (c <= 0) return w.start;
      const float disc = b * b - 4 * a * c;
      if (a == 0 || disc < 0) continue;
      const float s = (-b - std::sqrt(disc)) / (2 * a);
      if (s >= 0 && s <= 1) return w.start + s * (w.end - w.start);
    }
    return kNever;
  }

  // (finish time, share) of each task in order.
  const std::vector<std::pair<float, float>>& tasksDone() const { return done_; }

 private:
  std::vector<Walk> walks_;
  std::vector<std::pair<float, float>> done_;
};

// When the bar fills with the whole crew at work: the moment the finished shares reach 1.
inline float BarFillSeconds(const std::vector<CrewTimeline>& crew) {
  std::vector<std::pair<float, float>> done;
  for (const CrewTimeline& c : crew) done.insert(done.end(), c.tasksDone().begin(), c.tasksDone().end());
  std::sort(done.begin(), done.end());
  float total = 0;
  for (auto [t, share] : done)
    if ((total += share) >= 1.0f) return t;
  return kNever;
}

}  // namespace ch::test
