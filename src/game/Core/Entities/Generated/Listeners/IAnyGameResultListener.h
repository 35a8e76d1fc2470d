// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "game/Features/GameState/GameResult.h"

namespace Quillon {

class MetaEntity;

// Called once per rendered frame when any Meta entity gains or replaces GameResult.
class IAnyGameResultListener {
public:
    virtual void OnAnyGameResult(MetaEntity& entity, GameResult value) = 0;

protected:
    ~IAnyGameResultListener() = default;
};

} // namespace Quillon
