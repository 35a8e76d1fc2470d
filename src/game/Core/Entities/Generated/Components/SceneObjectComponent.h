// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

namespace Quillon {

class SceneObject;

struct SceneObjectComponent final : IComponent {
    SceneObject* instance{};

    void Assign(SceneObject* newInstance) { instance = newInstance; }
};

} // namespace Quillon
