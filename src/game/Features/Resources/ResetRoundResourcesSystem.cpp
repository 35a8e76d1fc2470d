/*
 * Replaces RoundResources with a new map of zeros when the game state becomes Gameplay. Each type
 * gets an entry even at 0, because AddRoundResourceSystem throws for a missing one.
 */
#include "game/Features/Resources/ResetRoundResourcesSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"

#include <map>

namespace Quillon {

ResetRoundResourcesSystem::ResetRoundResourcesSystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta->CreateCollector(MetaMatcher::GameState().Added())), _contexts(contexts) {}

bool ResetRoundResourcesSystem::Filter(MetaEntity& entity) {
    // Looks only at the current state, whatever came before it.
    return entity.hasGameState() && entity.gameState().current == GameState::Gameplay;
}

void ResetRoundResourcesSystem::Execute(std::span<MetaEntity* const> entities) {
    std::map<ResourceType, int> values;
    for (ResourceType type : kResourceTypes) {
        values[type] = 0;
    }
    _contexts.meta->ReplaceRoundResources(values);
}

} // namespace Quillon
