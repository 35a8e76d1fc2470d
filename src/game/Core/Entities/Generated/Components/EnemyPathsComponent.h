// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <vector>

namespace Quillon {

class SceneObjectEntity;

struct EnemyPathsComponent final : IComponent {
    std::vector<SceneObjectEntity*> list;

    void Assign(const std::vector<SceneObjectEntity*>& newList) { list = newList; }
};

} // namespace Quillon
