// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

namespace Quillon {

class GameEntity;

// Called once per rendered frame when any Game entity loses Paused.
class IAnyPausedRemovedListener {
public:
    virtual void OnAnyPausedRemoved(GameEntity& entity) = 0;

protected:
    ~IAnyPausedRemovedListener() = default;
};

} // namespace Quillon
