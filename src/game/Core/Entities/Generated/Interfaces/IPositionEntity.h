// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include <glm/vec3.hpp>

namespace Quillon {

struct PositionComponent;

// What every entity type carrying Position offers (Game, Input, Meta).
class IPositionEntity {
public:
    virtual PositionComponent& position() const = 0;
    virtual bool hasPosition() const = 0;
    virtual void AddPosition(glm::vec3 newValue) = 0;
    virtual void ReplacePosition(glm::vec3 newValue) = 0;
    virtual void RemovePosition() = 0;

protected:
    ~IPositionEntity() = default;
};

} // namespace Quillon
