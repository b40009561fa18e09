#include "backends/bullet/BulletSolver.h"

namespace ch {

namespace {
constexpr int kBodies = 128;    // bodies and the static objects they touch, in one island
constexpr int kContacts = 512;  // contact points solved in one step
}  // namespace

BulletSolver::BulletSolver() {
  m_tmpSolverBodyPool.reserve(kBodies);
  m_tmpSolverContactConstraintPool.reserve(kContacts);
  m_tmpSolverContactFrictionConstraintPool.reserve(2 * kContacts);
  m_tmpSolverContactRollingFrictionConstraintPool.reserve(kContacts);
  m_orderTmpConstraintPool.reserve(kContacts);
  m_orderFrictionConstraintPool.reserve(2 * kContacts);
}

}  // namespace ch
