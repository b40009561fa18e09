#include "backends/bullet/BulletRayReach.h"

namespace ch {

namespace {
// A cast's ends may stray this far out of the box by rounding (one that ends on a corner point)
// and still count as held.
constexpr btScalar kHoldSlack = 0.001f;
// Leaves this close to the box count as in it: well beyond the slack, so that rounding in a held
// cast's bounds test never meets a leaf the box test left out.
constexpr btScalar kReachMargin = 0.01f;
// Room for a level's colliders and bodies, and for the walk down its trees.
constexpr std::size_t kExpectedLeaves = 576;
constexpr std::size_t kExpectedDepth = 128;
}  // namespace

BulletRayReach::BulletRayReach() {
  leaves_.reserve(kExpectedLeaves);
  stack_.reserve(kExpectedDepth);
}

void BulletRayReach::Gather(const btDbvtBroadphase& broadphase, const btVector3& min, const btVector3& max) {
  Clear();
  const btVector3 margin(kReachMargin, kReachMargin, kReachMargin);
  const btDbvtVolume box = btDbvtVolume::FromMM(min - margin, max + margin);
  GatherTree(broadphase.m_sets[0], box);
  GatherTree(broadphase.m_sets[1], box);
  const btVector3 slack(kHoldSlack, kHoldSlack, kHoldSlack);
  min_ = min - slack;
  max_ = max + slack;
  gathered_ = true;
}

void BulletRayReach::GatherTree(const btDbvt& tree, const btDbvtVolume& box) {
  if (!tree.m_root) return;
  stack_.push_back(tree.m_root);
  while (!stack_.empty()) {
    const btDbvtNode* node = stack_.back();
    stack_.pop_back();
    if (!Intersect(node->volume, box)) continue;
    if (node->isinternal()) {
      stack_.push_back(node->childs[0]);
      stack_.push_back(node->childs[1]);
    } else {
      leaves_.push_back(node);
    }
  }
}

void BulletRayReach::Clear() {
  leaves_.clear();
  gathered_ = false;
}

bool BulletRayReach::Inside(const btVector3& point, const btVector3& min, const btVector3& max) {
  for (int axis = 0; axis < 3; ++axis)
    if (!(point[axis] >= min[axis] && point[axis] <= max[axis])) return false;
  return true;
}

bool BulletRayReach::Holds(const btVector3& from, const btVector3& to) const {
  return gathered_ && Inside(from, min_, max_) && Inside(to, min_, max_);
}

// A leaf's test is the one the tree walk gives it: its bounds are the volume's own (the broadphase
// ray test grows them by a zero box), between 0 and the callback's reach along the ray.
void BulletRayReach::RayTest(const btVector3& from, btBroadphaseRayCallback& callback) const {
  for (const btDbvtNode* leaf : leaves_) {
    const btVector3 bounds[2] = {leaf->volume.Mins(), leaf->volume.Maxs()};
    btScalar tmin = 1.0f;
    if (btRayAabb2(from, callback.m_rayDirectionInverse, callback.m_signs, bounds, tmin, 0.0f, callback.m_lambda_max))
      callback.process(static_cast<const btDbvtProxy*>(leaf->data));
  }
}

}  // namespace ch
