// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

namespace Quillon {

class NavMeshPath;

struct NavPathComponent final : IComponent {
    NavMeshPath* instance{};

    void Assign(NavMeshPath* newInstance) { instance = newInstance; }
};

} // namespace Quillon
