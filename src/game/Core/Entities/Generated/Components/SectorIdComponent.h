// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

namespace Quillon {

class SceneObjectEntity;

struct SectorIdComponent final : IComponent {
    SceneObjectEntity* goe{};

    void Assign(SceneObjectEntity* newGoe) { goe = newGoe; }
};

} // namespace Quillon
