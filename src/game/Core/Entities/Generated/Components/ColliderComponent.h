// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

namespace Quillon {

class Collider;

struct ColliderComponent final : IComponent {
    Collider* value{};

    void Assign(Collider* newValue) { value = newValue; }
};

} // namespace Quillon
