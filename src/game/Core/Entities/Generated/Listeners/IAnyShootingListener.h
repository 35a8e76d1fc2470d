// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

namespace Quillon {

class GameEntity;

// Called once per rendered frame when any Game entity gains or replaces Shooting.
class IAnyShootingListener {
public:
    virtual void OnAnyShooting(GameEntity& entity) = 0;

protected:
    ~IAnyShootingListener() = default;
};

} // namespace Quillon
