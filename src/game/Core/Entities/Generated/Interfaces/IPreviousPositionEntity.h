// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include <glm/vec3.hpp>

namespace Quillon {

struct PreviousPositionComponent;

// What every entity type carrying PreviousPosition offers (Game, Input).
class IPreviousPositionEntity {
public:
    virtual PreviousPositionComponent& previousPosition() const = 0;
    virtual bool hasPreviousPosition() const = 0;
    virtual void AddPreviousPosition(glm::vec3 newValue) = 0;
    virtual void ReplacePreviousPosition(glm::vec3 newValue) = 0;
    virtual void RemovePreviousPosition() = 0;

protected:
    ~IPreviousPositionEntity() = default;
};

} // namespace Quillon
