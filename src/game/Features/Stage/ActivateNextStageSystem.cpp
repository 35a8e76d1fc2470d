/*
 * Consumes a NextStageRequest and either advances the current sector's stage or, past its last
 * stage, turns the request into a NextSectorRequest. A sector without a current stage takes index
 * 0 with no timer set here. Otherwise the new stage becomes current now and a timer sets Started
 * on it later.
 */
#include "game/Features/Stage/ActivateNextStageSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Enemies/EnemyConfig.h"
#include "game/Features/Stage/StageBindings.h"
#include "game/Features/Timer/TimerService.h"
#include "platform/di/DiContainer.h"
#include "platform/ecs/EcsException.h"

#include <algorithm>
#include <stdexcept>

namespace Quillon {

ActivateNextStageSystem::ActivateNextStageSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::NextStageRequest().Added())),
      _contexts(contexts) {}

void ActivateNextStageSystem::Inject(DiContainer& container) {
    _enemyConfig = &container.Resolve<EnemyConfig>();
    _timerService = &container.Resolve<TimerService>();
}

bool ActivateNextStageSystem::Filter(GameEntity& entity) {
    return entity.isNextStageRequest();
}

void ActivateNextStageSystem::Execute(std::span<GameEntity* const> requests) {
    if (requests.size() != 1) {
        throw EcsException(std::string(kName) + ": " + std::to_string(requests.size()) +
                               " NextStageRequest entities in one pass, expected one",
                           "Ask for the next stage once per pass.");
    }
    // Destroyed before the branches, so the early return below consumes the request too.
    requests[0]->Destroy();

    GameContext& game = *_contexts.game;
    GameEntity* sector = game.currentSectorEntity();
    if (sector == nullptr) {
        throw std::runtime_error(std::string(kName) + ": there is no current sector");
    }
    const auto& stages = sector->stages().goes;
    // With three stages, no current stage gives 0, current 0 gives 1, and current 2 asks for the
    // next sector.
    int next = 0;
    if (sector->hasCurrentStage()) {
        const int current = sector->currentStage().index;
        const int last = static_cast<int>(stages.size()) - 1;
        if (current >= last) {
            game.CreateEntity()->AddNextSectorRequest(sector); // the sector just cleared
            return;
        }
        // The callback looks up the current stage when it fires, not now, so it starts the stage
        // set below, or whichever is current by then.
        _timerService->SetTimer(_enemyConfig->stageDelay, [&game] { StartCurrentStage(game); });
        next = std::min(current + 1, last);
    }
    sector->ReplaceCurrentStage(next, &BoundEntity(stages[next], kName));
}

} // namespace Quillon
