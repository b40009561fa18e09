#pragma once
#include "backends/bullet/BulletMath.h"

namespace ch {

// Bullet's sequential impulse solver with its working arrays sized for a level up front. They
// only ever grow, and growing mid-play (the first time the player leans on more crates at once
// than ever before) would allocate during a step.
class BulletSolver : public btSequentialImpulseConstraintSolver {
 public:
  BulletSolver();
};

}  // namespace ch
