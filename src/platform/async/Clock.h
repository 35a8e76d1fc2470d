#pragma once

namespace Quillon {

// The loop's three clocks: scaled game time (stops at time scale 0), unscaled game time, and real
// time since start (wall clock in windowed play, simulated headless).
enum class Clock { Scaled, Unscaled, Real };

} // namespace Quillon
