/*
 * Adds every entry of RoundResources to the banked amounts through ResourceService once a
 * GameResult of Success is set. Inject has to run first, since it sets the service that Execute
 * uses.
 */
#include "game/Features/Resources/CollectRoundResourceSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Resources/ResourceService.h"
#include "platform/di/DiContainer.h"

namespace Quillon {

CollectRoundResourceSystem::CollectRoundResourceSystem(Contexts& contexts)
    : ReactiveSystem(contexts.meta->CreateCollector(MetaMatcher::GameResult().Added())), _contexts(contexts) {
}

void CollectRoundResourceSystem::Inject(DiContainer& container) {
    _resourceService = &container.Resolve<ResourceService>();
}

bool CollectRoundResourceSystem::Filter(MetaEntity& entity) {
    return entity.hasGameResult() && entity.gameResult().value == GameResult::Success;
}

// The entities only trigger the work: however many were collected, the round is banked once per
// pass.
void CollectRoundResourceSystem::Execute(std::span<MetaEntity* const> entities) {
    MetaContext& meta = *_contexts.meta;
    if (!meta.hasRoundResources()) {
        return;
    }
    // One addition per entry, each replacing StoredResources (and so leading to a save).
    for (const auto& [type, amount] : meta.roundResources().values) {
        _resourceService->Add(type, amount);
    }
}

} // namespace Quillon
