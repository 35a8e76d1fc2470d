// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

namespace Quillon {

class NavMeshAgent;

struct NavAgentComponent final : IComponent {
    NavMeshAgent* instance{};

    void Assign(NavMeshAgent* newInstance) { instance = newInstance; }
};

} // namespace Quillon
