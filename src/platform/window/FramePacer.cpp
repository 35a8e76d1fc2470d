/*
 * Holds frames to a deadline on a steady clock and, with a separate time point, measures the time
 * between frames, so neither use disturbs the other.
 */
#include "platform/window/FramePacer.h"

#include <algorithm>
#include <thread>

namespace Quillon {

// Rates below 1 count as 1, which keeps the division from meeting zero; 50 gives 20 ms.
FramePacer::FramePacer(int framesPerSecond)
    : _interval(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / static_cast<double>(std::max(framesPerSecond, 1))))),
      _deadline(Clock::now() + _interval), _lastTake(Clock::now()) {}

void FramePacer::Wait() {
    const Clock::time_point now = Clock::now();
    if (now < _deadline) {
        std::this_thread::sleep_until(_deadline);
        // Stepping from the deadline, not the wake-up time, keeps oversleep from adding up. With
        // 20 ms frames, waking at 101 for deadline 100 still sets 120.
        _deadline += _interval;
    } else {
        _deadline = now + _interval;
    }
}

double FramePacer::TakeElapsedSeconds() {
    const Clock::time_point now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - _lastTake).count();
    _lastTake = now;
    return seconds;
}

} // namespace Quillon
