/*
 * Sets a timer on entering Gameplay that starts the current stage after the configured stage
 * delay.
 */
#include "game/Features/Stage/StartFirstStageSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Enemies/EnemyConfig.h"
#include "game/Features/Stage/StageBindings.h"
#include "game/Features/Timer/TimerService.h"
#include "platform/di/DiContainer.h"

namespace Quillon {

StartFirstStageSystem::StartFirstStageSystem(Contexts& contexts)
    : EnterGameStateSystem(contexts, GameState::Gameplay) {}

void StartFirstStageSystem::Inject(DiContainer& container) {
    _enemyConfig = &container.Resolve<EnemyConfig>();
    _timerService = &container.Resolve<TimerService>();
}

void StartFirstStageSystem::OnEnter(GameState) {
    // The stage is looked up when the timer fires. The callback keeps a plain pointer to the game
    // context, which must therefore outlive the timer.
    _timerService->SetTimer(_enemyConfig->stageDelay,
                            [game = _contexts.game.get()] { StartCurrentStage(*game); });
}

} // namespace Quillon
