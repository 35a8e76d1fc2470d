/*
 * Watches the game state and silences the gun through the same StopLoadingGun that a release uses,
 * so both ways of stopping leave the player alike.
 */
#include "game/Features/Player/StopGunOnLeavingGameplaySystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Meta/MetaMatcher.h"
#include "game/Features/Player/StopLoadingGunSystem.h"

namespace Quillon {

StopGunOnLeavingGameplaySystem::StopGunOnLeavingGameplaySystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta->CreateCollector(MetaMatcher::GameState().Added())), _contexts(contexts) {}

bool StopGunOnLeavingGameplaySystem::Filter(MetaEntity& entity) {
    // Only the new state counts, so moving between two states outside play clears the flags again.
    return entity.hasGameState() && entity.gameState().current != GameState::Gameplay;
}

void StopGunOnLeavingGameplaySystem::Execute(std::span<MetaEntity* const>) {
    if (GameEntity* player = _contexts.game->playerEntity()) {
        StopLoadingGun(*player);
    }
}

} // namespace Quillon
