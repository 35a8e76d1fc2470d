#pragma once

namespace Quillon {

// The clock a timer runs on.
enum class TimeMode : int {
    Scaled = 0,     // game time; stops while the time scale is 0
    Unscaled = 1,   // game time that ignores the time scale
    Simulation = 2, // real time since the application started
};

} // namespace Quillon
