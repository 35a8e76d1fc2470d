// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"
#include "platform/reflect/Color.h"

#include <vector>

namespace Quillon {

class MeshRenderer;

struct DegradableMaterialComponent final : IComponent {
    Color material;
    std::vector<MeshRenderer*> renderers;

    void Assign(const Color& newMaterial, const std::vector<MeshRenderer*>& newRenderers) {
        material = newMaterial;
        renderers = newRenderers;
    }
};

} // namespace Quillon
