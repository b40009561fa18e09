#pragma once
#include "backends/bullet/BulletMath.h"

namespace ch {

// A segment from `from` to `to` in world space, tested exactly against the convex shapes the
// simulation makes (boxes, spheres, upright capsules) instead of through Bullet's general convex
// cast, which costs thousands of instructions a shape and stops anywhere within a centimetre of
// the surface. Like Bullet's ray test it never hits a shape it starts inside (or on).
class BulletShapeRay {
 public:
  struct Entry {
    btScalar fraction = 1;  // of the segment, where it enters the shape
    btVector3 normal{0, 0, 0};  // of the surface there, in world space, unit length
  };

  BulletShapeRay(const btVector3& from, const btVector3& to) : from_(from), along_(to - from) {}

  // Where the segment enters `shape` placed at `pose`; false when it misses, starts inside, or
  // the shape is not one of the three (an empty body shape, a compound: its children are tested).
  bool Enters(const btCollisionShape& shape, const btTransform& pose, Entry& entry) const;

 private:
  btVector3 from_;
  btVector3 along_;
};

}  // namespace ch
