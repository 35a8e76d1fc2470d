// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

namespace Quillon {

class LevelConfig;
class MetaEntity;

// Called once per rendered frame when any Meta entity gains or replaces CurrentLevel.
class IAnyCurrentLevelListener {
public:
    virtual void OnAnyCurrentLevel(MetaEntity& entity, int number, const LevelConfig* levelConfig) = 0;

protected:
    ~IAnyCurrentLevelListener() = default;
};

} // namespace Quillon
