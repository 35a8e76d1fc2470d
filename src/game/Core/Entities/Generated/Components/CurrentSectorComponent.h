// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

namespace Quillon {

struct CurrentSectorComponent final : IComponent {
    int index{};

    void Assign(int newIndex) { index = newIndex; }
};

} // namespace Quillon
