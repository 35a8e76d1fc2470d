// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

namespace Quillon {

class GameEntity;

// Called once per rendered frame when the entity it is registered on gains or replaces LoadShooting.
class ILoadShootingListener {
public:
    virtual void OnLoadShooting(GameEntity& entity) = 0;

protected:
    ~ILoadShootingListener() = default;
};

} // namespace Quillon
