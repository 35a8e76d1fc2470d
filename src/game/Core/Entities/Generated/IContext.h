// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/ContextInfo.h"

namespace Quillon {

// What every context offers without its entity type, for code that walks all contexts.
class IContext {
public:
    virtual const ContextInfo& contextInfo() const = 0;
    virtual int count() const = 0;
    virtual int creationIndex() const = 0;
    virtual void DestroyAllEntities() = 0;
    // Destroys every entity and starts creation indices again.
    virtual void Reset() = 0;

protected:
    ~IContext() = default;
};

} // namespace Quillon
