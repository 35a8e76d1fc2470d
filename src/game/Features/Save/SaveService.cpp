/*
 * Turns the end of a cloud save into a flagged Meta entity, a new one per call.
 */
#include "game/Features/Save/SaveService.h"

#include "game/Core/Entities/Generated/Contexts.h"

namespace Quillon {

SaveService::SaveService(Contexts& contexts) : _contexts(contexts) {}

void SaveService::SetCloudSaveComplete() {
    _contexts.meta->CreateEntity()->flagCloudSaveSyncCompleted(true);
}

} // namespace Quillon
