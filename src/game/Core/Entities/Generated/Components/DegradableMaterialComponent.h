// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

#include <vector>

namespace Quillon {

class Material;
class Renderer;

struct DegradableMaterialComponent final : IComponent {
    Material* material{};
    std::vector<Renderer*> renderers;

    void Assign(Material* newMaterial, const std::vector<Renderer*>& newRenderers) {
        material = newMaterial;
        renderers = newRenderers;
    }
};

} // namespace Quillon
