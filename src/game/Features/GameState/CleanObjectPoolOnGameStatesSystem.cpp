/*
 * Cleans the object pools when a game state change leads to MainMenu. The collector gathers
 * entities whose game state was added, Filter drops those that no longer have one, and Execute
 * calls the pool service, which Inject must have supplied by then.
 */
#include "game/Features/GameState/CleanObjectPoolOnGameStatesSystem.h"

#include "game/Common/Pooling/IObjectPoolService.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Meta/MetaMatcher.h"
#include "platform/di/DiContainer.h"

namespace Quillon {

CleanObjectPoolOnGameStatesSystem::CleanObjectPoolOnGameStatesSystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta->CreateCollector(MetaMatcher::GameState().Added())), _contexts(contexts) {}

void CleanObjectPoolOnGameStatesSystem::Inject(DiContainer& container) {
    _objectPoolService = &container.Resolve<IObjectPoolService>();
}

bool CleanObjectPoolOnGameStatesSystem::Filter(MetaEntity& entity) {
    return entity.hasGameState();
}

void CleanObjectPoolOnGameStatesSystem::Execute(std::span<MetaEntity* const> entities) {
    // Reads the state from the context, not from the entities, so a pass cleans at most once.
    if (_contexts.meta->gameState().current == GameState::MainMenu) {
        _objectPoolService->Clean();
    }
}

} // namespace Quillon
