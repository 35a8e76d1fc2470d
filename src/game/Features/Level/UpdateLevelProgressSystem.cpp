#include "game/Features/Level/UpdateLevelProgressSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Enemies/EnemyConfig.h"
#include "game/Features/Enemies/StageSpawnCapacity.h"
#include "game/Features/GameState/GameStateQueries.h"
#include "game/Features/Stage/LevelStages.h"
#include "platform/di/DiContainer.h"

#include <algorithm>

namespace Quillon {

namespace {
constexpr const char* kName = "UpdateLevelProgressSystem";
} // namespace

UpdateLevelProgressSystem::UpdateLevelProgressSystem(Contexts& contexts) : _contexts(contexts) {}

void UpdateLevelProgressSystem::Inject(DiContainer& container) {
    _enemyConfig = &container.Resolve<EnemyConfig>();
}

void UpdateLevelProgressSystem::Execute() {
    MetaContext& meta = *_contexts.meta;
    if (!IsInGameState(meta, GameState::Gameplay)) {
        return;
    }
    GameContext& game = *_contexts.game;
    GameEntity* currentSector = game.currentSectorEntity();
    if (currentSector == nullptr || !currentSector->hasCurrentStage()) {
        return;
    }
    int target = 0;
    int done = 0;
    const float proportion = _enemyConfig->sectorEnemyCountProportion;
    ForEachLevelStage(game, kName, [&](GameEntity& stage) {
        // The same target that ends the stage, so a stage that cannot deploy its whole kill target
        // still completes the level.
        const int killTarget = EffectiveKillTarget(stage, proportion);
        target += killTarget;
        done += std::min(killTarget, stage.hasStageKillCount() ? stage.stageKillCount().value : 0);
    });
    // With no kill target at all this is not a number, and the level never ends by progress.
    meta.ReplaceLevelProgress(static_cast<float>(done) / static_cast<float>(target));
}

} // namespace Quillon
