/*
 * Gives an enemy its agent speed at the moment it starts moving. It reacts to the Moving flag
 * being added, so a later change of the factor or the configuration has no effect here until the
 * flag is added again.
 */
#include "game/Features/Enemies/EnemyMovingSpeedSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Enemies/EnemyAgent.h"
#include "game/Features/Enemies/EnemyConfig.h"
#include "platform/di/DiContainer.h"
#include "platform/navigation/NavMeshAgent.h"

namespace Quillon {

EnemyMovingSpeedSystem::EnemyMovingSpeedSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Moving().Added())) {}

void EnemyMovingSpeedSystem::Inject(DiContainer& container) {
    _enemyConfig = &container.Resolve<EnemyConfig>();
}

bool EnemyMovingSpeedSystem::Filter(GameEntity& entity) {
    return entity.isMoving() && entity.isEnemy();
}

void EnemyMovingSpeedSystem::Execute(std::span<GameEntity* const> enemies) {
    for (GameEntity* enemy : enemies) {
        if (NavMeshAgent* agent = AgentOf(*enemy)) {
            // Without a factor the configured speed applies unchanged; with a speed of 2 and a
            // factor of 1.5 the agent gets 3.
            const float factor = enemy->hasEnemySpeedFactor() ? enemy->enemySpeedFactor().value : 1.0f;
            agent->speed(_enemyConfig->enemySpeed * factor);
        }
    }
}

} // namespace Quillon
