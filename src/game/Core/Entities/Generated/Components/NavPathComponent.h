// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"
#include "platform/navigation/NavMeshPath.h"

#include <memory>

namespace Quillon {

struct NavPathComponent final : IComponent {
    std::shared_ptr<const NavMeshPath> instance;

    void Assign(const std::shared_ptr<const NavMeshPath>& newInstance) { instance = newInstance; }
};

} // namespace Quillon
