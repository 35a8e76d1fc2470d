// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

namespace Quillon {

class PathAnimation;

struct AutoPathComponent final : IComponent {
    PathAnimation* instance{};

    void Assign(PathAnimation* newInstance) { instance = newInstance; }
};

} // namespace Quillon
