/*
 * Copies the player's position to storage as two integers: the level number from each collected
 * entity and the zone number from the Meta context.
 */
#include "game/Features/Level/SaveLevelSystem.h"

#include "game/Common/Storage/IStorageService.h"
#include "game/Common/Storage/SaveKeys.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "platform/di/DiContainer.h"

namespace Quillon {

SaveLevelSystem::SaveLevelSystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta->CreateCollector(MetaMatcher::CurrentLevel().Added())),
      _contexts(contexts) {}

void SaveLevelSystem::Inject(DiContainer& container) {
    // Execute uses this pointer without a check, so injection has to come first.
    _storageService = &container.Resolve<IStorageService>();
}

bool SaveLevelSystem::Filter(MetaEntity& entity) {
    return entity.hasCurrentLevel();
}

void SaveLevelSystem::Execute(std::span<MetaEntity* const> entities) {
    for (MetaEntity* entity : entities) {
        _storageService->SetInt(SaveKeys::level, entity->currentLevel().number);
        // Read from the context when the system runs, so the current zone must be set by then.
        _storageService->SetInt(SaveKeys::zone, _contexts.meta->currentZone().number);
    }
}

} // namespace Quillon
