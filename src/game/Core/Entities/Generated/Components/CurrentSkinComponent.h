// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

namespace Quillon {

class Skin;

struct CurrentSkinComponent final : IComponent {
    const Skin* value{};

    void Assign(const Skin* newValue) { value = newValue; }
};

} // namespace Quillon
