// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "game/Features/Resources/Resource.h"

namespace Quillon {

struct ResourceComponent;

// What every entity type carrying Resource offers (Game, Meta).
class IResourceEntity {
public:
    virtual ResourceComponent& resource() const = 0;
    virtual bool hasResource() const = 0;
    virtual void AddResource(Resource newValue) = 0;
    virtual void ReplaceResource(Resource newValue) = 0;
    virtual void RemoveResource() = 0;

protected:
    ~IResourceEntity() = default;
};

} // namespace Quillon
