#pragma once

#include "game/Features/Timer/TimeMode.h"

#include <functional>

namespace Quillon {

class Contexts;
class FrameTimer;
class GameEntity;

// One-shot callbacks run by TimerSystem on the fixed step. Each timer is a Game entity: destroying
// it before it fires cancels it, and a reset of the Game context (a level change) cancels them all.
class TimerService {
public:
    TimerService(Contexts& contexts, FrameTimer& frameTimer);

    // A Scaled timer due `delay` seconds of game time from now.
    GameEntity* SetTimer(float delay, std::function<void()> callback);
    GameEntity* SetTimer(float delay, TimeMode timeMode, std::function<void()> callback);
    GameEntity* SetUnscaledTimer(float delay, std::function<void()> callback);
    GameEntity* SetSimulationTimer(float delay, std::function<void()> callback);

    float Time() const;
    float UnscaledTime() const;
    float SimulationTime() const;

    // The FrameTimer value a timer of `timeMode` is measured on.
    static float Now(const FrameTimer& frameTimer, TimeMode timeMode);

private:
    Contexts& _contexts;
    FrameTimer& _frameTimer;
};

} // namespace Quillon
