/*
 * Looks up the zoom look-at entity in the meta context and projects its transform's position
 * through the given camera; a missing entity, transform component or instance gives nullopt.
 */
#include "game/Features/Player/ZoomTargetScreenPoint.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "platform/camera/Camera.h"
#include "platform/scene/Transform.h"

namespace Quillon {

std::optional<glm::vec3> ZoomTargetScreenPoint(Contexts& contexts, const Camera& camera) {
    MetaEntity* target = contexts.meta->zoomLookAtEntity();
    if (target == nullptr || !target->hasTransform() || target->transform().instance == nullptr) {
        return std::nullopt;
    }
    return camera.WorldToScreenPoint(target->transform().instance->position());
}

} // namespace Quillon
