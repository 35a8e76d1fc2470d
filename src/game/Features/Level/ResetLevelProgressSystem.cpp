/*
 * Writes a progress of zero to the Meta context in reaction to a current level being set, so a new
 * level doesn't begin with the previous level's share.
 */
#include "game/Features/Level/ResetLevelProgressSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"

namespace Quillon {

ResetLevelProgressSystem::ResetLevelProgressSystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta->CreateCollector(MetaMatcher::CurrentLevel().Added())),
      _contexts(contexts) {}

bool ResetLevelProgressSystem::Filter(MetaEntity& entity) {
    return entity.hasCurrentLevel();
}

void ResetLevelProgressSystem::Execute(std::span<MetaEntity* const>) {
    _contexts.meta->ReplaceLevelProgress(0.0f);
}

} // namespace Quillon
