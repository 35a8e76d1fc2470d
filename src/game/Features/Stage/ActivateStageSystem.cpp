#include "game/Features/Stage/ActivateStageSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Stage/StageBindings.h"

namespace Quillon {

ActivateStageSystem::ActivateStageSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Stages().Added())) {}

bool ActivateStageSystem::Filter(GameEntity& entity) {
    return entity.hasStages();
}

void ActivateStageSystem::Execute(std::span<GameEntity* const> sectors) {
    for (GameEntity* sector : sectors) {
        // The extender adds Stages only when the sector has at least one stage.
        sector->AddCurrentStage(0, &BoundEntity(sector->stages().goes.front(), "ActivateStageSystem"));
    }
}

} // namespace Quillon
