// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "game/Features/Resources/ResourceType.h"
#include "platform/ecs/IComponent.h"

#include <map>

namespace Quillon {

struct StoredResourcesComponent final : IComponent {
    std::map<ResourceType, int> values;

    void Assign(const std::map<ResourceType, int>& newValues) { values = newValues; }
};

} // namespace Quillon
