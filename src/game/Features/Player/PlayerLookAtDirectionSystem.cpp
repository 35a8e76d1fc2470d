/*
 * Turns the player's transform toward the zoom-out look-at point on each run. Both entities are
 * looked up afresh, and the run ends early when either one or its transform is missing.
 */
#include "game/Features/Player/PlayerLookAtDirectionSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

namespace Quillon {

namespace {
constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};
// Below this a look vector (or its part across world up) gives no usable facing.
constexpr float kMinimumLength = 1e-4f;
} // namespace

void PlayerLookAtDirectionSystem::Execute() {
    GameEntity* player = _contexts.game->playerEntity();
    MetaEntity* lookAt = _contexts.meta->zoomOutLookAtEntity();
    if (player == nullptr || lookAt == nullptr || !player->hasTransform() || !lookAt->hasTransform() ||
        player->transform().instance == nullptr || lookAt->transform().instance == nullptr) {
        return;
    }
    Transform& body = *player->transform().instance;
    const glm::vec3 look = lookAt->transform().instance->position() - body.position();
    const float length = glm::length(look);
    // The length test stands first, so the division never meets zero. A look of (0, 5, 0) passes
    // it but has no part across world up; (3, 4, 0) has length 5 and a cross length of 0.6, so it
    // is used.
    if (length < kMinimumLength || glm::length(glm::cross(kWorldUp, look / length)) < kMinimumLength) {
        return;
    }
    body.LookAt(body.position() + look, kWorldUp);
}

} // namespace Quillon
