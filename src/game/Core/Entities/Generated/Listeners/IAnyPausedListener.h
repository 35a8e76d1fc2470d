// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

namespace Quillon {

class GameEntity;

// Called once per rendered frame when any Game entity gains or replaces Paused.
class IAnyPausedListener {
public:
    virtual void OnAnyPaused(GameEntity& entity) = 0;

protected:
    ~IAnyPausedListener() = default;
};

} // namespace Quillon
