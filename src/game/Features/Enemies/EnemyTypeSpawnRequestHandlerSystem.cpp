/*
 * Turns each wave request into at most one EnemySpawnRequest and keeps the chain of waves going.
 * Execute finds the current stage, narrows its spawn points to those that accept the kind, and
 * draws a point, a path and a count. SetNextWaveTimer then arranges for an identical request to be
 * created later, which the collector picks up as the next wave.
 */
#include "game/Features/Enemies/EnemyTypeSpawnRequestHandlerSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Enemies/SpawnPoints.h"
#include "game/Features/Stage/StageBindings.h"
#include "game/Features/Timer/TimerService.h"
#include "platform/app/Random.h"
#include "platform/di/DiContainer.h"

#include <algorithm>
#include <climits>

namespace Quillon {

namespace {
// A uniform integer from range.x to range.y, both inclusive.
int DrawCount(glm::ivec2 range) {
    // The integer Range leaves out its upper bound, so one is added: a range of 2 to 4 becomes
    // Range(2, 5) and yields 2, 3 or 4. INT_MAX is passed as it is, because adding one would
    // overflow.
    return Random::Range(range.x, range.y == INT_MAX ? range.y : range.y + 1);
}
} // namespace

EnemyTypeSpawnRequestHandlerSystem::EnemyTypeSpawnRequestHandlerSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::EnemyTypeSpawnRequest().Added())),
      _contexts(contexts) {}

void EnemyTypeSpawnRequestHandlerSystem::Inject(DiContainer& container) {
    _timerService = &container.Resolve<TimerService>();
}

bool EnemyTypeSpawnRequestHandlerSystem::Filter(GameEntity& entity) {
    return entity.hasEnemyTypeSpawnRequest();
}

void EnemyTypeSpawnRequestHandlerSystem::Execute(std::span<GameEntity* const> requests) {
    GameContext& game = *_contexts.game;
    for (GameEntity* request : requests) {
        GameEntity* sector = game.currentSectorEntity();
        if (game.gameBoardEntity() == nullptr || sector == nullptr) {
            // Leaves the whole batch, so the requests after this one get neither enemies nor a
            // timer.
            return;
        }
        const auto& wave = request->enemyTypeSpawnRequest();
        GameEntity* stage = CurrentStageEntity(game);
        if (stage == nullptr) {
            SetNextWaveTimer(wave.type, wave.countRange, wave.intervalRange);
            continue;
        }
        KeepSpawnPointsFor(wave.type, *stage);
        // Leaving before SetNextWaveTimer is what ends the chain for this kind.
        if (_fittingSpawnPoints.empty()) {
            continue;
        }
        // The excluded upper bound keeps the index valid: three fitting points give 0, 1 or 2. The
        // list must not be empty here, which the check above ensures.
        GameEntity& spawnPoint = *_fittingSpawnPoints[static_cast<std::size_t>(
            Random::Range(0, static_cast<int>(_fittingSpawnPoints.size())))];
        GameEntity* path = DrawSpawnPointPath(spawnPoint);
        const int count = DrawCount(wave.countRange);
        // A full spawn point would only skip the request: none is made, and the wave comes again.
        if (path != nullptr && HasRoomToSpawn(spawnPoint)) {
            game.CreateEntity()->AddEnemySpawnRequest(&spawnPoint, path, wave.type, count);
        }
        // Set whether or not a spawn request was made, so a missing path or a full spawn point
        // costs one wave and not the chain.
        SetNextWaveTimer(wave.type, wave.countRange, wave.intervalRange);
    }
}

// Refills the member list from scratch on each call, so its contents are valid only for the
// request being handled. A spawn point without a list of spawnable types fits no kind.
void EnemyTypeSpawnRequestHandlerSystem::KeepSpawnPointsFor(EnemyType type, const GameEntity& stage) {
    _fittingSpawnPoints.clear();
    if (!stage.hasEnemySpawnPoints()) {
        return;
    }
    for (const SceneObjectEntity* binding : stage.enemySpawnPoints().goes) {
        GameEntity* spawnPoint = SpawnPointEntity(binding);
        if (spawnPoint == nullptr || !spawnPoint->hasEnemySpawnPointSpawnableTypes()) {
            continue;
        }
        const auto& types = spawnPoint->enemySpawnPointSpawnableTypes().values;
        if (std::find(types.begin(), types.end(), type) != types.end()) {
            _fittingSpawnPoints.push_back(spawnPoint);
        }
    }
}

void EnemyTypeSpawnRequestHandlerSystem::SetNextWaveTimer(EnemyType type, glm::ivec2 countRange,
                                                          glm::vec2 intervalRange) {
    const float interval = Random::Range(intervalRange.x, intervalRange.y);
    GameContext* game = _contexts.game.get();
    // The callback captures the game context and copies of the wave's values, not this system or
    // the request entity, so the request may be gone when the timer fires. The context must still
    // exist then.
    _timerService->SetTimer(interval, [game, type, countRange, intervalRange] {
        game->CreateEntity()->AddEnemyTypeSpawnRequest(type, countRange, intervalRange);
    });
}

} // namespace Quillon
