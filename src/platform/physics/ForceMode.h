#pragma once

namespace Quillon {

// How a force or torque is applied: Force and Acceleration act over the next step (Acceleration
// ignores mass), Impulse and VelocityChange change the velocity at once (VelocityChange ignores mass).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

} // namespace Quillon
