// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

namespace Quillon {

class Signal;

struct SignalComponent final : IComponent {
    const Signal* value{};

    void Assign(const Signal* newValue) { value = newValue; }
};

} // namespace Quillon
