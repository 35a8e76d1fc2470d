// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

namespace Quillon {

// What every entity type carrying Active offers (Game, Meta).
class IActiveEntity {
public:
    virtual bool isActive() const = 0;
    virtual void isActive(bool value) = 0;

protected:
    ~IActiveEntity() = default;
};

} // namespace Quillon
