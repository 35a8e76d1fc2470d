// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <memory>
#include <vector>

namespace Quillon {

class SceneObjectEntity;

struct SectorHideoutsComponent final : IComponent {
    std::shared_ptr<std::vector<SceneObjectEntity*>> list;

    void Assign(const std::shared_ptr<std::vector<SceneObjectEntity*>>& newList) { list = newList; }
};

} // namespace Quillon
