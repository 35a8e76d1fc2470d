// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <string>
#include <vector>

namespace Quillon {

struct RoundCollectiblesComponent final : IComponent {
    std::vector<std::string> keys;

    void Assign(const std::vector<std::string>& newKeys) { keys = newKeys; }
};

} // namespace Quillon
