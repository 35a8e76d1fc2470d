/*
 * Reads one stored integer for each entry of kResourceTypes and publishes them together as
 * StoredResources. ResourceService throws for a type without an entry, so Initialize has to run,
 * after Inject, before a balance is read or changed.
 */
#include "game/Features/Resources/InitResourceSystem.h"

#include "game/Common/Storage/IStorageService.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Resources/ResourceSaveKey.h"
#include "platform/di/DiContainer.h"

#include <map>

namespace Quillon {

InitResourceSystem::InitResourceSystem(Contexts& contexts) : _contexts(contexts) {}

void InitResourceSystem::Inject(DiContainer& container) {
    _storageService = &container.Resolve<IStorageService>();
}

void InitResourceSystem::Initialize() {
    std::map<ResourceType, int> values;
    for (ResourceType type : kResourceTypes) {
        values[type] = _storageService->GetInt(ResourceSaveKey(type), 0);
    }
    _contexts.meta->ReplaceStoredResources(values);
}

} // namespace Quillon
