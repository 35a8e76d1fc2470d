/*
 * Steps 2D physics and then 3D physics by the same fixed step, which is read from the frame timer
 * that Inject must supply before the first Execute.
 */
#include "game/Features/Physics/TickPhysicsSystem.h"

#include "game/Core/Loop/FrameTimer.h"
#include "platform/di/DiContainer.h"
#include "platform/physics/Physics.h"

namespace Quillon {

void TickPhysicsSystem::Inject(DiContainer& container) {
    _frameTimer = &container.Resolve<FrameTimer>();
}

void TickPhysicsSystem::Execute() {
    Physics2D::autoSimulation(false);
    Physics2D::Simulate(_frameTimer->FixedStep());
    Physics::Simulate(_frameTimer->FixedStep());
}

} // namespace Quillon
