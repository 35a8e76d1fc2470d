/*
 * Entering Gameplay walks the group of spawnable types and sets one timer for each; when a timer
 * fires, its callback turns the component into a request entity. Inject has to run before the
 * first entry, because the timer service is null until then.
 */
#include "game/Features/Enemies/InitializeEnemyTypesSpawnIntervalsSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Timer/TimerService.h"
#include "platform/di/DiContainer.h"

namespace Quillon {

InitializeEnemyTypesSpawnIntervalsSystem::InitializeEnemyTypesSpawnIntervalsSystem(Contexts& contexts)
    : EnterGameStateSystem(contexts, GameState::Gameplay),
      _spawnableTypes(contexts.game->GetGroup(GameMatcher::SpanwableEnemyType())) {}

void InitializeEnemyTypesSpawnIntervalsSystem::Inject(DiContainer& container) {
    _timerService = &container.Resolve<TimerService>();
}

void InitializeEnemyTypesSpawnIntervalsSystem::OnEnter(GameState) {
    GameContext* game = _contexts.game.get();
    _spawnableTypes.GetEntities(_buffer);
    for (GameEntity* entity : _buffer) {
        // The callback runs long after this loop, so it holds an EntityRef instead of the raw
        // pointer, which would dangle if the entity were destroyed during the delay.
        EntityRef<GameEntity> source(entity);
        _timerService->SetTimer(entity->spanwableEnemyType().initialSpawnDelay, [game, source] {
            // Read when the timer fires; a source that is gone or no longer spawnable starts nothing.
            GameEntity* spawnable = source.Get();
            if (spawnable == nullptr || !spawnable->hasSpanwableEnemyType()) {
                return;
            }
            const auto& kind = spawnable->spanwableEnemyType();
            game->CreateEntity()->AddEnemyTypeSpawnRequest(kind.type, kind.countRange, kind.intervalRange);
        });
    }
}

} // namespace Quillon
