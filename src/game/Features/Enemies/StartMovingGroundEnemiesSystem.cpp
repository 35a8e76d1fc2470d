/*
 * Sets enemies moving in reaction to Started, leaving out those marked Underground. This relies on
 * SpawnEnemiesSystem setting Underground before Started; UndergroundBehaviour sets those moving
 * itself.
 */
#include "game/Features/Enemies/StartMovingGroundEnemiesSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"

namespace Quillon {

StartMovingGroundEnemiesSystem::StartMovingGroundEnemiesSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Started().Added())) {}

bool StartMovingGroundEnemiesSystem::Filter(GameEntity& entity) {
    return entity.isStarted() && entity.isEnemy() && !entity.isUnderground();
}

void StartMovingGroundEnemiesSystem::Execute(std::span<GameEntity* const> enemies) {
    for (GameEntity* enemy : enemies) {
        enemy->isMoving(true);
    }
}

} // namespace Quillon
