/*
 * Works through the collected spawn requests, taking a pooled body for each enemy and setting up
 * the entity bound to it. Execute checks game state, stage and spawn point, then calls SpawnEnemy
 * once per enemy, which raises the stage, spawn point and global counts that the next check reads.
 * Inject must come first, as the config and pool pointers start out null.
 */
#include "game/Features/Enemies/SpawnEnemiesSystem.h"

#include "game/Common/Pooling/IObjectPoolService.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/EntityLink.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "game/Features/Enemies/EnemyConfig.h"
#include "game/Features/Enemies/EnemyTally.h"
#include "game/Features/Enemies/SpawnPoints.h"
#include "game/Features/Enemies/StageSpawnCapacity.h"
#include "game/Features/GameState/GameStateQueries.h"
#include "game/Features/Stage/StageBindings.h"
#include "platform/app/Random.h"
#include "platform/di/DiContainer.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"

#include <stdexcept>
#include <string>

namespace Quillon {

SpawnEnemiesSystem::SpawnEnemiesSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::EnemySpawnRequest().Added())),
      _contexts(contexts) {}

void SpawnEnemiesSystem::Inject(DiContainer& container) {
    _enemyConfig = &container.Resolve<EnemyConfig>();
    _tally = container.TryResolve<EnemyTally>();
    _objectPoolService = &container.Resolve<IObjectPoolService>();
}

bool SpawnEnemiesSystem::Filter(GameEntity& entity) {
    return entity.hasEnemySpawnRequest();
}

void SpawnEnemiesSystem::Execute(std::span<GameEntity* const> requests) {
    MetaContext& meta = *_contexts.meta;
    // Not on the main menu, and never into a level that is being replaced.
    if (!IsInGameState(meta, GameState::Gameplay) || meta.hasLevelLoading()) {
        return;
    }
    GameEntity* stage = CurrentStageEntity(*_contexts.game);
    // Both components are read without a check further down, by the cap test and by SpawnEnemy.
    if (stage == nullptr || !stage->hasStageKillTarget() || !stage->hasStageEnemyCount()) {
        return;
    }
    for (GameEntity* request : requests) {
        // The cap belongs to the whole stage, so once it is reached no later request could spawn
        // either; a bad spawn point below skips only its own request.
        if (IsStageMaxCountReached(*stage)) {
            return;
        }
        const auto& order = request->enemySpawnRequest();
        GameEntity* spawnPoint = order.spawnPoint.Get();
        GameEntity* path = order.path.Get();
        if (spawnPoint == nullptr || path == nullptr || !HasRoomToSpawn(*spawnPoint)) {
            continue;
        }
        for (int i = 0; i < order.count; ++i) {
            // Tested before every single enemy, since each spawn raises both counts: an order of 5
            // at a spawn point with 8 of 10 used makes 2 and stops.
            if (IsStageMaxCountReached(*stage) || IsSpawnPointMaxReached(*spawnPoint)) {
                break;
            }
            SpawnEnemy(*stage, *spawnPoint, *path, order.type);
        }
    }
}

bool SpawnEnemiesSystem::IsStageMaxCountReached(const GameEntity& stage) const {
    // The comparison is strict, so the count may pass the product by a little: with proportion 0.5
    // and kill target 20, a count of 10 still lets one more spawn, and 11 stops it.
    return IsStageSpawnCapReached(_enemyConfig->sectorEnemyCountProportion, stage.stageKillTarget().value,
                                  stage.stageEnemyCount().value);
}

glm::vec3 SpawnEnemiesSystem::SpawnPosition(const GameEntity& spawnPoint) {
    const float radius = spawnPoint.hasSpawnPointRadius() ? spawnPoint.spawnPointRadius().value : 0.0f;
    // The flat offset goes onto x and z, leaving the height alone: with radius 3, a draw of (0.5,
    // -0.5) moves the position by 1.5 in x and -1.5 in z. Without a radius the enemy stands
    // exactly on the spawn point.
    const glm::vec2 offset = Random::insideUnitCircle() * radius;
    glm::vec3 position = spawnPoint.sceneObject().instance->transform().position();
    position.x += offset.x;
    position.z += offset.y;
    // The ray starts 1 above the shifted position and is 6 long, so it finds ground from 1 above
    // to 5 below the spawn point's height. Triggers are ignored, so a trigger volume is not taken
    // for ground.
    if (spawnPoint.isUnderground() &&
        Physics::Raycast(position + _groundoffset, glm::vec3(0.0f, -1.0f, 0.0f), _groundInfo,
                         kGroundRayLength, _enemyConfig->groundLayer, QueryTriggerInteraction::Ignore)) {
        // On a miss the spawn point's own height stays: better than the empty hit's origin.
        position = _groundInfo.point();
    }
    return position;
}

SceneObject& SpawnEnemiesSystem::CreateEnemyBasedOnType(EnemyType type) {
    // Every type other than BigZombie gets the ordinary zombie template.
    const bool isBig = type == EnemyType::BigZombie;
    const TemplateRef& templateRef = isBig ? _enemyConfig->bigZombieTemplate : _enemyConfig->zombieTemplate;
    if (templateRef.empty()) {
        throw std::runtime_error(std::string("SpawnEnemiesSystem: EnemyConfig field \"") +
                                 (isBig ? "bigZombieTemplate" : "zombieTemplate") + "\" is not set");
    }
    return _objectPoolService->Create(templateRef);
}

void SpawnEnemiesSystem::SpawnEnemy(GameEntity& stage, GameEntity& spawnPoint, GameEntity& path,
                                    EnemyType type) {
    const glm::vec3 position = SpawnPosition(spawnPoint);
    SceneObject& body = CreateEnemyBasedOnType(type);
    const SceneObjectEntity* binding = body.GetComponent<SceneObjectEntity>();
    GameEntity* enemy = binding != nullptr ? binding->Entity() : nullptr;
    if (enemy == nullptr) {
        // The body goes back to the pool before the throw, otherwise it would stay taken with
        // nobody to return it.
        _objectPoolService->Destroy(body);
        throw std::runtime_error("SpawnEnemiesSystem: the body \"" + body.name() +
                                 "\" has no SceneObjectEntity with an entity; an enemy template needs one");
    }
    body.transform().position(position);

    enemy->ReplaceEnemyKind(type);
    enemy->ReplaceSpawnPointId(&spawnPoint);
    enemy->ReplaceEnemyPathId(&path);
    // Index 0 is the first element of the path; setting it is what makes
    // SetNextPathDestinationSystem request the first segment.
    enemy->ReplaceCurrentPathPoint(0);
    enemy->isNavPathPending(true);
    if (enemy->hasNavAgent() && enemy->navAgent().instance != nullptr) {
        NavMeshAgent& agent = *enemy->navAgent().instance;
        // The agent is switched on only after the body has been moved to its spawn position, and
        // speed 0 keeps it from walking off yet.
        agent.enabled(true);
        agent.speed(0.0f);
    }
    // Before Started, so what reacts to Started already sees it.
    if (spawnPoint.isUnderground()) {
        enemy->isUnderground(true);
    }
    enemy->isStarted(true);

    stage.ReplaceStageEnemyCount(stage.stageEnemyCount().value + 1);
    // A spawn point without SpawnCount is not counted and so never becomes full.
    if (spawnPoint.hasSpawnCount()) {
        spawnPoint.ReplaceSpawnCount(spawnPoint.spawnCount().value + 1);
    }
    GameContext& game = *_contexts.game;
    // The counter may not exist yet; it is then taken as 0, so the first enemy sets it to 1.
    game.ReplaceDeployedEnemyCount((game.hasDeployedEnemyCount() ? game.deployedEnemyCount().value : 0) + 1);
    LinkEntity(body, *enemy);
    if (_tally != nullptr) {
        _tally->CountDeployed(type);
    }
}

} // namespace Quillon
