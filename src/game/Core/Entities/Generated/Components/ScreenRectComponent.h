// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

namespace Quillon {

class RectTransform;

struct ScreenRectComponent final : IComponent {
    RectTransform* instance{};

    void Assign(RectTransform* newInstance) { instance = newInstance; }
};

} // namespace Quillon
