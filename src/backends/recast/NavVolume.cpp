#include "platform/navigation.h"

namespace ch {

void NavVolume::ReadFields(FieldReader& fields) {
  fields.Optional("center", center);
  fields.Optional("size", size);
}

// Corner i has bit 1 set for the max-x side, bit 2 for max y, bit 4 for max z.
std::array<Vec3, 8> NavVolume::WorldCorners() const {
  std::array<Vec3, 8> corners;
  Vec3 half = size * 0.5f;
  for (int i = 0; i < 8; ++i) {
    Vec3 local = center + Vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
    corners[i] = transform().TransformPoint(local);
  }
  return corners;
}

}  // namespace ch
