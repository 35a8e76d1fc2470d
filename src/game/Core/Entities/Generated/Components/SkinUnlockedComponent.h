// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

namespace Quillon {

class Skin;

struct SkinUnlockedComponent final : IComponent {
    const Skin* skin{};

    void Assign(const Skin* newSkin) { skin = newSkin; }
};

} // namespace Quillon
