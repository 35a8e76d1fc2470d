/*
 * Reacts to game-state changes by hiding the crosshair and, on entry into Gameplay, settling its
 * place. The entity's position component doubles as the memory of the home position: absent means
 * not recorded yet.
 */
#include "game/Features/Player/CrosshairGameStateSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Meta/MetaMatcher.h"
#include "game/Features/Player/CrosshairView.h"
#include "platform/ui/RectTransform.h"

namespace Quillon {

CrosshairGameStateSystem::CrosshairGameStateSystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta->CreateCollector(MetaMatcher::GameState().Added())), _contexts(contexts) {}

bool CrosshairGameStateSystem::Filter(MetaEntity& entity) {
    // Execute dereferences the crosshair and its rectangle without checks of its own, so this test
    // has to stay.
    return entity.hasGameState() && CrosshairEntity(_contexts) != nullptr;
}

void CrosshairGameStateSystem::Execute(std::span<MetaEntity* const> entities) {
    InputEntity& crosshair = *CrosshairEntity(_contexts);
    // Comes before the state test, so leaving Gameplay hides the crosshair too.
    ShowCrosshair(crosshair, false);
    if (entities.front()->gameState().current != GameState::Gameplay) {
        return;
    }
    RectTransform& rect = *CrosshairRect(crosshair);
    if (crosshair.hasPosition()) {
        const glm::vec3 home = crosshair.position().value;
        rect.position({home.x, home.y});
    } else {
        // First entry: the rectangle has not been moved here yet, so its present place becomes the
        // home.
        const glm::vec2 current = rect.position();
        crosshair.AddPosition({current.x, current.y, 0.0f});
    }
}

} // namespace Quillon
