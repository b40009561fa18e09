#include "app/bot/PathFollower.h"

#include <algorithm>

#include "platform/navigation.h"

namespace ch {

namespace {
constexpr float kRefreshSeconds = 0.25f;
constexpr float kGoalMoved = 0.4f;
constexpr float kCornerReached = 0.25f;
constexpr float kSlowDown = 0.6f;        // from this far from the goal the stick eases off
constexpr float kMinDeflection = 0.35f;
constexpr float kStuckCheck = 0.3f;      // seconds between progress checks
constexpr float kStuckProgress = 0.2f;   // units a walking player covers at least in that time
constexpr float kSidestepSeconds = 0.25f;

Vec2 Flat(Vec3 v) { return Vec2(v.x, v.z); }
}  // namespace

void PathFollower::Reset() {
  corners_.clear();
  wayTime_ = -1.0f;
  sidestepUntil_ = -1.0f;
}

void PathFollower::Refresh(Vec3 at, Vec3 goal, float now) {
  NavMesh::FindPath(at, goal, corners_);
  wayGoal_ = goal;
  wayTime_ = now;
}

Vec3 PathFollower::NextCorner(Vec3 at) const {
  for (std::size_t i = 1; i < corners_.size(); ++i)
    if (glm::distance(Flat(corners_[i]), Flat(at)) > kCornerReached || i + 1 == corners_.size()) return corners_[i];
  return corners_.empty() ? at : corners_.back();
}

// A walking player that hardly moves is pressed against something the mesh did not show (its
// body is wider than the crew's): it steps to one side, then the other next time.
bool PathFollower::Stuck(Vec3 at, float now) {
  const bool resumed = now - lastSteer_ > 2.0f * kStuckCheck;
  lastSteer_ = now;
  if (resumed) {
    checkAt_ = at;
    checkTime_ = now;
  }
  if (now - checkTime_ < kStuckCheck) return false;
  const bool stuck = glm::distance(Flat(at), Flat(checkAt_)) < kStuckProgress;
  checkAt_ = at;
  checkTime_ = now;
  return stuck;
}

Vec2 PathFollower::Steer(Vec3 at, Vec3 goal, float arrive, float now) {
  const float left = glm::distance(Flat(at), Flat(goal));
  if (left <= arrive) return Vec2(0.0f);
  if (now < sidestepUntil_) return sidestep_;
  if (wayTime_ < 0.0f || now - wayTime_ >= kRefreshSeconds || glm::distance(Flat(goal), Flat(wayGoal_)) > kGoalMoved)
    Refresh(at, goal, now);
  Vec2 toward = Flat(NextCorner(at)) - Flat(at);
  if (Magnitude(toward) < 1e-4f) toward = Flat(goal) - Flat(at);
  if (Magnitude(toward) < 1e-4f) return Vec2(0.0f);
  toward = glm::normalize(toward);
  if (Stuck(at, now)) {
    sidestepTurn_ = -sidestepTurn_;
    sidestep_ = glm::normalize(toward + Vec2(-toward.y, toward.x) * (1.5f * float(sidestepTurn_)));
    sidestepUntil_ = now + kSidestepSeconds;
    wayTime_ = -1.0f;
    return sidestep_;
  }
  const float deflection = std::clamp((left - arrive) / kSlowDown, kMinDeflection, 1.0f);
  return toward * deflection;
}

}  // namespace ch
