/*
 * Finds the current physics world in the installed Services, which may name none, so callers check
 * for null.
 */
#include "platform/physics.h"

#include "platform/Services.h"

namespace ch {

PhysicsWorld::PhysicsWorld() = default;

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::current() { return Services::Get().physics; }

}  // namespace ch
