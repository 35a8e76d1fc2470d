// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "game/Features/Resources/ResourceType.h"

#include <map>

namespace Quillon {

class MetaEntity;

// Called once per rendered frame when any Meta entity gains or replaces StoredResources.
class IAnyStoredResourcesListener {
public:
    virtual void OnAnyStoredResources(MetaEntity& entity, const std::map<ResourceType, int>& values) = 0;

protected:
    ~IAnyStoredResourcesListener() = default;
};

} // namespace Quillon
