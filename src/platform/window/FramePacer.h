#pragma once

#include <chrono>

namespace Quillon {

// Keeps frames to a rate on the wall clock: Wait() sleeps until the next frame's deadline.
// A frame that ran late moves the deadline on instead of rushing the frames after it.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(int framesPerSecond = 60);

    void Wait();
    // Seconds of wall time since the last call (the first call: since construction).
    double TakeElapsedSeconds();

private:
    Clock::duration _interval;
    Clock::time_point _deadline;
    Clock::time_point _lastTake;
};

} // namespace Quillon
