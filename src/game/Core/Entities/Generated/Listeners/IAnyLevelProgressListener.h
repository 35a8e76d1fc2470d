// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

namespace Quillon {

class MetaEntity;

// Called once per rendered frame when any Meta entity gains or replaces LevelProgress.
class IAnyLevelProgressListener {
public:
    virtual void OnAnyLevelProgress(MetaEntity& entity, float value) = 0;

protected:
    ~IAnyLevelProgressListener() = default;
};

} // namespace Quillon
