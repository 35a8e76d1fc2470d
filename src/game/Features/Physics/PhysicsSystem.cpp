/*
 * Registers the physics step ahead of the pose copy, so entities receive the poses of the step
 * just made.
 */
#include "game/Features/Physics/PhysicsSystem.h"

#include "game/Features/Physics/SyncRigidbodySystem.h"
#include "game/Features/Physics/TickPhysicsSystem.h"

namespace Quillon {

PhysicsSystem::PhysicsSystem(Contexts& contexts) : InjectableFeature("PhysicsSystem") {
    Add<TickPhysicsSystem>();
    Add<SyncRigidbodySystem>(contexts);
}

} // namespace Quillon
