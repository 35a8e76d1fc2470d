// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "game/Features/GameState/GameState.h"

namespace Quillon {

class MetaEntity;

// Called once per rendered frame when any Meta entity gains or replaces GameState.
class IAnyGameStateListener {
public:
    virtual void OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) = 0;

protected:
    ~IAnyGameStateListener() = default;
};

} // namespace Quillon
