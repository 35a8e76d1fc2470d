/*
 * Copies the path-pending state of the navigation agents onto the enemy entities, so that other
 * systems can read it as a flag.
 */
#include "game/Features/Enemies/EnemyNavPathPendingSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Enemies/EnemyAgent.h"
#include "game/Features/GameState/GameStateQueries.h"
#include "platform/navigation/NavMeshAgent.h"

namespace Quillon {

EnemyNavPathPendingSystem::EnemyNavPathPendingSystem(Contexts& contexts)
    : _contexts(contexts), _enemies(contexts.game->GetGroup(GameMatcher::Enemy())) {}

void EnemyNavPathPendingSystem::Execute() {
    if (!InGameplay(_contexts)) {
        return;
    }
    _enemies.GetEntities(_buffer);
    for (GameEntity* enemy : _buffer) {
        // An enemy without an agent keeps the flag it had. The flag is written both ways, so it
        // also clears once the path is there.
        if (const NavMeshAgent* agent = AgentOf(*enemy)) {
            enemy->isNavPathPending(agent->pathPending());
        }
    }
    _buffer.clear();
}

} // namespace Quillon
