/*
 * Polls the load task held in LevelLoading and clears the component when the task ends well. A
 * failed task is logged and traded for a fallback load.
 */
#include "game/Features/Level/WaitForLevelLoadSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Level/LevelService.h"
#include "platform/async/Log.h"
#include "platform/di/DiContainer.h"

namespace Quillon {

WaitForLevelLoadSystem::WaitForLevelLoadSystem(Contexts& contexts) : _contexts(contexts) {}

void WaitForLevelLoadSystem::Inject(DiContainer& container) {
    _levelService = &container.Resolve<LevelService>();
}

void WaitForLevelLoadSystem::Execute() {
    MetaContext& meta = *_contexts.meta;
    if (!meta.hasLevelLoading()) {
        return;
    }
    const Task<> load = meta.levelLoading().task;
    if (!load.IsCompleted()) {
        return;
    }
    if (!load.IsFaulted()) {
        meta.RemoveLevelLoading();
        return;
    }
    Log::Error("WaitForLevelLoadSystem: " + DescribeException(load.Exception()));
    const Task<> fallback = _levelService->LoadLevelAfterFailure();
    // A fallback still running replaces the failed task, so later steps wait for it in the same
    // way.
    if (!fallback.IsCompleted()) {
        meta.ReplaceLevelLoading(fallback);
        return;
    }
    // A fallback that has already failed is only logged; the component goes, which ends the
    // waiting.
    if (fallback.IsFaulted()) {
        Log::Error("WaitForLevelLoadSystem: " + DescribeException(fallback.Exception()));
    }
    meta.RemoveLevelLoading();
}

} // namespace Quillon
