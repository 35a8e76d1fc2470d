// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

namespace Quillon {

class Rigidbody;

struct RigidBodyComponent final : IComponent {
    Rigidbody* value{};

    void Assign(Rigidbody* newValue) { value = newValue; }
};

} // namespace Quillon
