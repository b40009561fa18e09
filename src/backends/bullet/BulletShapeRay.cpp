/*
 * Finds where a segment first enters a box, sphere or capsule by solving each in the shape's own
 * frame. Enters moves the segment there, picks the solver by Bullet's shape type and rotates the
 * resulting normal back to world space. The capsule solver reuses the sphere one for its ends and,
 * flattened to a circle, for its side. Fractions need no conversion back, since a rigid pose keeps
 * proportions along the segment.
 */
#include "backends/bullet/BulletShapeRay.h"

#include <algorithm>
#include <cmath>

namespace ch {

namespace {

using Entry = BulletShapeRay::Entry;

// Both in the shape's own frame, the normal too.
struct LocalSegment {
  btVector3 origin;
  btVector3 along;
};

LocalSegment InFrameOf(const btTransform& pose, const btVector3& from, const btVector3& along) {
  // A vector times the basis multiplies by its transpose, which undoes the rotation; `along` is a
  // direction, so it takes no translation.
  return {pose.invXform(from), along * pose.getBasis()};
}

// The slab test: the segment is inside the box while it is between both faces of every axis.
bool EntersBox(const LocalSegment& s, const btVector3& half, Entry& entry) {
  bool outside = false;
  btScalar enter = 0, leave = 1;
  int enterAxis = -1;
  for (int axis = 0; axis < 3; ++axis) {
    const btScalar o = s.origin[axis], d = s.along[axis], h = half[axis];
    outside = outside || o < -h || o > h;
    // Parallel to this pair of faces: dividing by d is impossible, and the axis either rules the
    // box out or sets no limit.
    if (d == 0) {
      if (o < -h || o > h) return false;
      continue;
    }
    btScalar first = (-h - o) / d, last = (h - o) / d;
    if (first > last) std::swap(first, last);
    // The first usable axis is taken even when its entry is negative, so a box behind the start
    // ends with enter < 0 and is rejected below. With o = -3, d = 4, h = 1, first is 0.5 and last
    // is 1.
    if (first > enter || enterAxis < 0) {
      enter = first;
      enterAxis = axis;
    }
    leave = std::min(leave, last);
  }
  if (!outside || enterAxis < 0 || enter < 0 || enter > leave) return false;
  entry.fraction = enter;
  entry.normal.setZero();
  entry.normal[enterAxis] = s.along[enterAxis] > 0 ? -1 : 1;
  return true;
}

bool EntersSphere(const LocalSegment& s, const btVector3& center, btScalar radius, Entry& entry) {
  const btVector3 offset = s.origin - center;
  const btScalar a = s.along.length2();
  const btScalar b = offset.dot(s.along);
  const btScalar c = offset.length2() - radius * radius;
  // c <= 0 means the start is inside or on the sphere; a == 0 is a segment without length, which
  // would divide by zero below.
  if (c <= 0 || a == 0) return false;
  const btScalar discriminant = b * b - a * c;
  if (discriminant < 0) return false;
  // The smaller root is the entry point. Starting 3 from the centre, heading at it with length 4
  // and radius 1: a = 16, b = -12, c = 8, so t = (12 - 4) / 16 = 0.5.
  const btScalar t = (-b - std::sqrt(discriminant)) / a;
  if (t < 0 || t > 1) return false;
  entry.fraction = t;
  entry.normal = (offset + s.along * t).normalized();
  return true;
}

// The side of the capsule's cylinder: the circle across the axis, within the axis' extent.
bool EntersTube(const LocalSegment& s, btScalar radius, btScalar halfHeight, int upAxis, Entry& entry) {
  btVector3 origin = s.origin, along = s.along;
  origin[upAxis] = 0;
  along[upAxis] = 0;
  LocalSegment across{origin, along};
  // A segment parallel to the axis flattens to zero length and fails here; the end spheres catch
  // it instead.
  if (!EntersSphere(across, btVector3(0, 0, 0), radius, entry)) return false;
  return std::abs(s.origin[upAxis] + s.along[upAxis] * entry.fraction) <= halfHeight;
}

// The capsule is its cylinder and the two end spheres: the segment enters it where it first
// enters one of them.
bool EntersCapsule(const LocalSegment& s, btScalar radius, btScalar halfHeight, int upAxis, Entry& entry) {
  btVector3 onAxis(0, 0, 0);
  onAxis[upAxis] = std::clamp(s.origin[upAxis], -halfHeight, halfHeight);
  // Must precede the parts: a start inside the tube but outside both end spheres would otherwise
  // report a hit on a sphere from within.
  if ((s.origin - onAxis).length2() <= radius * radius) return false;
  bool found = false;
  Entry part;
  auto keep = [&](bool entered) {
    if (entered && (!found || part.fraction < entry.fraction)) entry = part;
    found = found || entered;
  };
  keep(EntersTube(s, radius, halfHeight, upAxis, part));
  btVector3 end(0, 0, 0);
  end[upAxis] = halfHeight;
  keep(EntersSphere(s, end, radius, part));
  keep(EntersSphere(s, -end, radius, part));
  return found;
}

}  // namespace

bool BulletShapeRay::Enters(const btCollisionShape& shape, const btTransform& pose, Entry& entry) const {
  const LocalSegment local = InFrameOf(pose, from_, along_);
  bool entered = false;
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      entered = EntersBox(local, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), entry);
      break;
    case SPHERE_SHAPE_PROXYTYPE:
      entered = EntersSphere(local, btVector3(0, 0, 0), static_cast<const btSphereShape&>(shape).getRadius(), entry);
      break;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      entered = EntersCapsule(local, capsule.getRadius(), capsule.getHalfHeight(), capsule.getUpAxis(), entry);
      break;
    }
    default:
      break;
  }
  if (entered) entry.normal = pose.getBasis() * entry.normal;
  return entered;
}

}  // namespace ch
