// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <vector>

namespace Quillon {

class SceneObjectEntity;

struct SectorsOrderComponent final : IComponent {
    std::vector<SceneObjectEntity*> goes;

    void Assign(const std::vector<SceneObjectEntity*>& newGoes) { goes = newGoes; }
};

} // namespace Quillon
