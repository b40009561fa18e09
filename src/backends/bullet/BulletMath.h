#pragma once
// Conversions between the game's maths types and Bullet's, and the flags our Bullet objects carry.
#include <btBulletDynamicsCommon.h>

#include "platform/math.h"

namespace ch::bullet {

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

// The rigid pose (no scale) of a world matrix, with `local` a point in its own space.
btTransform PoseOf(const Mat4& world, Vec3 local = Vec3(0.0f));
// The absolute scale along each of the matrix's axes.
Vec3 ScaleOf(const Mat4& world);
bool NearlyEqual(const btTransform& a, const btTransform& b);

// Every collision object we make says what it is through its user indices:
//   userIndex  = the collider's slot (-1 for a rigid body's object),
//   userIndex2 = the rigid body's slot (-1 for static geometry),
//   userIndex3 = these flags.
enum ObjectFlags : int {
  kTriggerObject = 1,
  kStaticObject = 2,
  kDynamicObject = 4,
  kRayOnlyObject = 8,  // on Physics::kRayOnlyLayer: met by rays, never in a pair
};

}  // namespace ch::bullet
