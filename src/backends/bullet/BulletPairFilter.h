#pragma once
#include "backends/bullet/BulletMath.h"

namespace ch {

// Which objects' bounds overlaps become pairs worth a closer look:
// - never two parts of one rigid body, and never a collider on the ray-only layer;
// - a trigger with anything but when both are static (the level's own triggers and walls);
// - two solids only when one of them is dynamic (nothing else needs a contact between solids).
class BulletPairFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

}  // namespace ch
