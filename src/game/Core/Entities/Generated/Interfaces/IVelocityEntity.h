// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include <glm/vec3.hpp>

namespace Quillon {

struct VelocityComponent;

// What every entity type carrying Velocity offers (Game, Meta).
class IVelocityEntity {
public:
    virtual VelocityComponent& velocity() const = 0;
    virtual bool hasVelocity() const = 0;
    virtual void AddVelocity(glm::vec3 newValue) = 0;
    virtual void ReplaceVelocity(glm::vec3 newValue) = 0;
    virtual void RemoveVelocity() = 0;

protected:
    ~IVelocityEntity() = default;
};

} // namespace Quillon
