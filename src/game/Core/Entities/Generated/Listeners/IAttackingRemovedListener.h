// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

namespace Quillon {

class GameEntity;

// Called once per rendered frame when the entity it is registered on loses Attacking.
class IAttackingRemovedListener {
public:
    virtual void OnAttackingRemoved(GameEntity& entity) = 0;

protected:
    ~IAttackingRemovedListener() = default;
};

} // namespace Quillon
