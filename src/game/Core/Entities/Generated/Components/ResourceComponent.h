// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "game/Features/Resources/Resource.h"
#include "platform/ecs/IComponent.h"

namespace Quillon {

struct ResourceComponent final : IComponent {
    Resource value{};

    void Assign(Resource newValue) { value = newValue; }
};

} // namespace Quillon
