/*
 * Copies the banked resource amounts into the storage service, one integer per resource type under
 * that type's key. The collector gathers entities that were given StoredResources, and Execute
 * writes the whole map, not just the amounts that changed.
 */
#include "game/Features/Resources/SaveResourceSystem.h"

#include "game/Common/Storage/IStorageService.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Resources/ResourceSaveKey.h"
#include "platform/di/DiContainer.h"

namespace Quillon {

SaveResourceSystem::SaveResourceSystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta->CreateCollector(MetaMatcher::StoredResources().Added())) {}

void SaveResourceSystem::Inject(DiContainer& container) {
    _storageService = &container.Resolve<IStorageService>();
}

bool SaveResourceSystem::Filter(MetaEntity& entity) {
    // The component may have been removed since the entity was collected, and Execute reads it
    // without a check.
    return entity.hasStoredResources();
}

void SaveResourceSystem::Execute(std::span<MetaEntity* const> entities) {
    // StoredResources is unique: one entity at most.
    for (const auto& [type, amount] : entities.front()->storedResources().values) {
        _storageService->SetInt(ResourceSaveKey(type), amount);
    }
}

} // namespace Quillon
