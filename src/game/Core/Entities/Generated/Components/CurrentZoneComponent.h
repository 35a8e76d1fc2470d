// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

namespace Quillon {

class ZoneConfig;

struct CurrentZoneComponent final : IComponent {
    int number{};
    const ZoneConfig* config{};

    void Assign(int newNumber, const ZoneConfig* newConfig) {
        number = newNumber;
        config = newConfig;
    }
};

} // namespace Quillon
