// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

namespace Quillon {

class GameEntity;

// Called once per rendered frame when any Game entity loses LoadShooting.
class IAnyLoadShootingRemovedListener {
public:
    virtual void OnAnyLoadShootingRemoved(GameEntity& entity) = 0;

protected:
    ~IAnyLoadShootingRemovedListener() = default;
};

} // namespace Quillon
