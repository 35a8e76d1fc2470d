// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/async/Task.h"
#include "platform/ecs/IComponent.h"

namespace Quillon {

struct LevelLoadingComponent final : IComponent {
    Task<> task;

    void Assign(const Task<>& newTask) { task = newTask; }
};

} // namespace Quillon
