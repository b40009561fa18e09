/*
 * Keeps an object's local position, rotation and scale, its links in the parent tree, and world
 * values derived from them. MarkMoved flags a transform and its descendants as stale; the world
 * matrix and world rotation are then rebuilt separately, each asking the parent first. Setters
 * that take world values convert them to the parent's space and store the local result.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace ch {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // Read before the links change, since all three are worked out through the old parent.
  Vec3 worldPos = position();
  Quat worldRot = rotation();
  Vec3 worldScale = lossyScale();
  if (parent_) parent_->DetachChild(this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  NoteHierarchyChange();
  MarkMoved();
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1.0f);
    // Per axis: a world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
    SetLocalScale(worldScale / parentScale);
  }
  owner_.RefreshActivation();
}

void Transform::DetachChild(Transform* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

// An empty path gives this transform. Each level takes the first live child of that name and never
// backtracks: with two children "a", "a/b" searches only the first.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (Transform* child : current->children_)
      if (!child->gameObject().destroyed() && child->gameObject().name == head) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current);
}

namespace {
// Versions are unique across all transforms, so a new parent never passes for the old one.
std::uint64_t gLastWorldVersion = 0;
}  // namespace

void Transform::MarkMoved() {
  // Stopping needs both flags: a transform with just one set may have descendants rebuilt since
  // the last change.
  if (moved_ && turned_) return;
  moved_ = true;
  turned_ = true;
  for (Transform* child : children_) child->MarkMoved();
}

const Transform::WorldCache& Transform::Rebuild() const {
  Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
               glm::scale(Mat4(1.0f), localScale_);
  world_.matrix = parent_ ? parent_->World().matrix * local : local;
  world_.version = ++gLastWorldVersion;
  world_.inverseKnown = false;
  moved_ = false;
  return world_;
}

const Quat& Transform::RebuildRotation() const {
  worldRotation_ = parent_ ? parent_->WorldRotation() * localRotation_ : localRotation_;
  turned_ = false;
  return worldRotation_;
}

Vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

// Panels are turned to the camera every frame, mostly to the rotation they already have under
// owners that stand still: the same ask is answered without working the rotation out again.
void Transform::SetRotation(Quat world) {
  if (!parent_) {
    SetLocalRotation(world);
    return;
  }
  // The shortcut compares the local rotation too, so a turn made by other means since the last ask
  // is not mistaken for the stored answer.
  const Quat& parentRotation = parent_->WorldRotation();
  if (turnAsked_.known && SameBits(world, turnAsked_.world) && SameBits(parentRotation, turnAsked_.parent) &&
      SameBits(localRotation_, turnAsked_.local))
    return;
  SetLocalRotation(glm::normalize(glm::inverse(parentRotation) * world));
  turnAsked_ = {world, parentRotation, localRotation_, true};
}

Vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::Translate(Vec3 localDelta) {
  SetPosition(position() + rotation() * localDelta);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  return Vec3(localToWorld() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Mat4& matrix = World().matrix;
  // Inverted on first need after a rebuild, so transforms that are only read forwards never pay
  // for it.
  if (!world_.inverseKnown) {
    world_.inverse = glm::inverse(matrix);
    world_.inverseKnown = true;
  }
  return Vec3(world_.inverse * Vec4(world, 1.0f));
}

}  // namespace ch
