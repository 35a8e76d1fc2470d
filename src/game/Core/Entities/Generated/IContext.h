// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/ContextInfo.h"

#include <cstdint>

namespace Quillon {

// What every context offers without its entity type, for code that walks all contexts.
class IContext {
public:
    virtual const ContextInfo& contextInfo() const = 0;
    virtual int count() const = 0;
    virtual std::int64_t creationIndex() const = 0;
    virtual void DestroyAllEntities() = 0;
    // Destroys every entity and starts creation indices again.
    virtual void Reset() = 0;

protected:
    ~IContext() = default;
};

} // namespace Quillon
