#include "backends/bullet/BulletMath.h"

namespace ch::bullet {

Vec3 ScaleOf(const Mat4& world) {
  return {glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))};
}

btTransform PoseOf(const Mat4& world, Vec3 local) {
  Vec3 scale = ScaleOf(world);
  // A flattened axis has no direction left; it keeps its unrotated one.
  auto axis = [&](int i) {
    Vec3 unit(0.0f);
    unit[i] = 1.0f;
    return scale[i] > 0.0f ? Vec3(world[i]) / scale[i] : unit;
  };
  Quat rotation = glm::normalize(glm::quat_cast(glm::mat3(axis(0), axis(1), axis(2))));
  Vec3 origin = Vec3(world * Vec4(local, 1.0f));
  return btTransform(ToBt(rotation), ToBt(origin));
}

bool NearlyEqual(const btTransform& a, const btTransform& b) {
  // A tenth of a millimetre: above the rounding of a pose written to a Transform and read back.
  constexpr btScalar kPositionEpsilon2 = 1e-8f;
  constexpr btScalar kRotationEpsilon = 1e-7f;
  if ((a.getOrigin() - b.getOrigin()).length2() > kPositionEpsilon2) return false;
  return std::abs(a.getRotation().dot(b.getRotation())) > 1 - kRotationEpsilon;
}

}  // namespace ch::bullet
