// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

namespace Quillon {

class GameEntity;

// Called once per rendered frame when any Game entity gains or replaces LoadShooting.
class IAnyLoadShootingListener {
public:
    virtual void OnAnyLoadShooting(GameEntity& entity) = 0;

protected:
    ~IAnyLoadShootingListener() = default;
};

} // namespace Quillon
