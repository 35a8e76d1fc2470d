#include "game/Features/Level/UpdateLevelProgressSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Stage/LevelStages.h"

#include <algorithm>

namespace Quillon {

namespace {
constexpr const char* kName = "UpdateLevelProgressSystem";
} // namespace

UpdateLevelProgressSystem::UpdateLevelProgressSystem(Contexts& contexts) : _contexts(contexts) {}

void UpdateLevelProgressSystem::Execute() {
    MetaContext& meta = *_contexts.meta;
    if (!meta.hasGameState() || meta.gameState().current != GameState::Gameplay) {
        return;
    }
    GameContext& game = *_contexts.game;
    GameEntity* currentSector = game.currentSectorEntity();
    if (currentSector == nullptr || !currentSector->hasCurrentStage()) {
        return;
    }
    int target = 0;
    int done = 0;
    ForEachLevelStage(game, kName, [&](GameEntity& stage) {
        const int killTarget = stage.stageKillTarget().value;
        target += killTarget;
        done += std::min(killTarget, stage.stageKillCount().value);
    });
    // With no kill target at all this is not a number, and the level never ends by progress.
    meta.ReplaceLevelProgress(static_cast<float>(done) / static_cast<float>(target));
}

} // namespace Quillon
