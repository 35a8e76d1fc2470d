#include "game/Features/Save/HandleSaveRequestSystem.h"

#include "game/Common/Storage/IStorageService.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "platform/di/DiContainer.h"

namespace Quillon {

HandleSaveRequestSystem::HandleSaveRequestSystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta->CreateCollector(MetaMatcher::SaveRequest().Added())),
      _contexts(contexts) {}

void HandleSaveRequestSystem::Inject(DiContainer& container) {
    _storageService = &container.Resolve<IStorageService>();
}

bool HandleSaveRequestSystem::Filter(MetaEntity& entity) {
    return entity.flagSaveRequest();
}

void HandleSaveRequestSystem::Execute(std::span<MetaEntity* const> entities) {
    // A failed write is not retried: the flag goes down either way and the failure goes on to
    // the loop, which reports it.
    struct LowerFlagOnExit {
        MetaContext& meta;
        ~LowerFlagOnExit() { meta.flagSaveRequest(false); }
    } lowerFlagOnExit{*_contexts.meta};
    _storageService->Save();
}

} // namespace Quillon
