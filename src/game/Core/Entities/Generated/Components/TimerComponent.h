// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "game/Features/Timer/TimeMode.h"
#include "platform/ecs/IComponent.h"

#include <functional>

namespace Quillon {

struct TimerComponent final : IComponent {
    float dueTime{};
    TimeMode timeMode{};
    std::function<void()> callback;

    void Assign(float newDueTime, TimeMode newTimeMode, const std::function<void()>& newCallback) {
        dueTime = newDueTime;
        timeMode = newTimeMode;
        callback = newCallback;
    }
};

} // namespace Quillon
