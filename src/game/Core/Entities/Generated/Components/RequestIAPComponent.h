// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <string>

namespace Quillon {

struct RequestIAPComponent final : IComponent {
    std::string value;

    void Assign(const std::string& newValue) { value = newValue; }
};

} // namespace Quillon
