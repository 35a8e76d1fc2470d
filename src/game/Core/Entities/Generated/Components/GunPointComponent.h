// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

namespace Quillon {

class Transform;

struct GunPointComponent final : IComponent {
    Transform* instance{};

    void Assign(Transform* newInstance) { instance = newInstance; }
};

} // namespace Quillon
