// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/async/Task.h"

namespace Quillon {

class MetaEntity;

// Called once per rendered frame when any Meta entity gains or replaces LevelLoading.
class IAnyLevelLoadingListener {
public:
    virtual void OnAnyLevelLoading(MetaEntity& entity, const Task<>& task) = 0;

protected:
    ~IAnyLevelLoadingListener() = default;
};

} // namespace Quillon
