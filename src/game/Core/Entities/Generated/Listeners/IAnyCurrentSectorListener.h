// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

namespace Quillon {

class GameEntity;

// Called once per rendered frame when any Game entity gains or replaces CurrentSector.
class IAnyCurrentSectorListener {
public:
    virtual void OnAnyCurrentSector(GameEntity& entity, int index) = 0;

protected:
    ~IAnyCurrentSectorListener() = default;
};

} // namespace Quillon
