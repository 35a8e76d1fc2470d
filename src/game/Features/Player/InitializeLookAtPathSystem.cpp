/*
 * Zeroes the look-at point's velocity on each entry to MainMenu, so no speed from earlier
 * following carries over. Without such an entity it does nothing.
 */
#include "game/Features/Player/InitializeLookAtPathSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"

namespace Quillon {

InitializeLookAtPathSystem::InitializeLookAtPathSystem(Contexts& contexts)
    : EnterGameStateSystem(contexts, GameState::MainMenu) {}

void InitializeLookAtPathSystem::OnEnter(GameState) {
    if (MetaEntity* lookAt = _contexts.meta->zoomOutLookAtEntity()) {
        lookAt->ReplaceVelocity(glm::vec3(0.0f));
    }
}

} // namespace Quillon
