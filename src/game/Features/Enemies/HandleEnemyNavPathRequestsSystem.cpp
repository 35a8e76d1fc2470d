/*
 * Puts enemies on the next segment of their route when an EnemyNavPathRequest names the element to
 * reach. The paths come from that element's NavPathGenerator, filled by HidePathGeneratorsSystem.
 * What was chosen is recorded in NavPath, which HandleEnemyRetractNavPathRequestsSystem reads.
 */
#include "game/Features/Enemies/HandleEnemyNavPathRequestsSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Enemies/EnemyAgent.h"
#include "game/Features/Enemies/EnemyPathQueries.h"
#include "game/Features/GameState/GameStateQueries.h"
#include "platform/app/Random.h"
#include "platform/navigation/NavMeshAgent.h"

namespace Quillon {

HandleEnemyNavPathRequestsSystem::HandleEnemyNavPathRequestsSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::EnemyNavPathRequest().Added())),
      _contexts(contexts) {}

bool HandleEnemyNavPathRequestsSystem::Filter(GameEntity& entity) {
    return entity.hasEnemyNavPathRequest() && entity.isEnemy() && !entity.hasAttackTarget() &&
           InGameplay(_contexts);
}

void HandleEnemyNavPathRequestsSystem::Execute(std::span<GameEntity* const> enemies) {
    for (GameEntity* enemy : enemies) {
        NavMeshAgent* agent = AgentOnNavMesh(*enemy);
        const GameEntity* element = enemy->enemyNavPathRequest().generator.Get();
        if (agent == nullptr || element == nullptr || !element->hasNavPathGenerator()) {
            continue;
        }
        const auto& paths = element->navPathGenerator().paths;
        if (paths.empty()) {
            // No segment ends here with a usable path: walk there directly, with no path to keep.
            if (const std::optional<glm::vec3> position = EntityPosition(*element)) {
                agent->SetDestination(*position);
                // A NavPath holding null differs from having none: it tells the retract system
                // that this segment was walked directly and must be requested again.
                enemy->ReplaceNavPath(nullptr);
            }
            continue;
        }
        // The upper bound is excluded, so two stored paths give index 0 or 1.
        const auto& path = paths[static_cast<std::size_t>(Random::Range(0, static_cast<int>(paths.size())))];
        agent->SetPath(*path);
        // Shares the stored path instead of copying it, and replaces the one from the previous
        // segment.
        enemy->ReplaceNavPath(path);
    }
}

} // namespace Quillon
