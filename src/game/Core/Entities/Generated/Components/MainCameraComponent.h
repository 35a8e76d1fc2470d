// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/IComponent.h"

namespace Quillon {

class Camera;

struct MainCameraComponent final : IComponent {
    Camera* camera{};

    void Assign(Camera* newCamera) { camera = newCamera; }
};

} // namespace Quillon
