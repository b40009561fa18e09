#include "platform/physics.h"

namespace ch {

namespace {
PhysicsWorld* gCurrent = nullptr;
}  // namespace

PhysicsWorld::PhysicsWorld() { gCurrent = this; }

PhysicsWorld::~PhysicsWorld() {
  if (gCurrent == this) gCurrent = nullptr;
}

PhysicsWorld* PhysicsWorld::current() { return gCurrent; }

}  // namespace ch
