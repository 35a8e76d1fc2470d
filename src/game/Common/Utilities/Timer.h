#pragma once

#include "game/Common/Utilities/Manager.h"
#include "platform/async/Task.h"

#include <functional>
#include <memory>

namespace Quillon {

// Delayed calls, run as routines on the one Timer behaviour: they stop when its object is
// disabled or destroyed.
class Timer : public Manager<Timer> {
public:
    class Task {
    public:
        // False when done or never started; otherwise stops the wait (the callback never runs).
        bool Abort();

        bool isDone = false;

    private:
        friend class Timer;
        Quillon::Task<> _routine;
        std::function<void()> _callback;
        float _delay = 0;
        bool _timeScaleIndependent = false;
        bool _started = false;
    };

    // Scaled: after `delay` seconds of game time (never while the time scale is 0). Independent:
    // once `delay` seconds of real time have passed, tested each frame. Throws std::logic_error
    // when no Timer is in the loaded scenes.
    static std::shared_ptr<Task> InvokeDelayed(float delay, std::function<void()> callback,
                                               bool timeScaleIndependent = false);

private:
    static Quillon::Task<> Run(std::shared_ptr<Task> task);
};

} // namespace Quillon
