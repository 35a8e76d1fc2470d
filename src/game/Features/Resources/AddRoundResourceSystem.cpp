/*
 * Reacts to game entities that have both Resource and Collected, and adds their amounts to
 * RoundResources in the meta context. That map must already hold an entry for the type, which
 * ResetRoundResourcesSystem writes on entering Gameplay; without one Execute throws.
 */
#include "game/Features/Resources/AddRoundResourceSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Resources/ResourceAmount.h"

#include <stdexcept>
#include <string>

namespace Quillon {

AddRoundResourceSystem::AddRoundResourceSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(
          Matcher::AllOf({GameComponentsLookup::Resource, GameComponentsLookup::Collected}).Added())),
      _contexts(contexts) {}

bool AddRoundResourceSystem::Filter(GameEntity& entity) {
    return entity.hasResource() && entity.isCollected();
}

void AddRoundResourceSystem::Execute(std::span<GameEntity* const> pickups) {
    MetaContext& meta = *_contexts.meta;
    for (GameEntity* pickup : pickups) {
        const Resource value = pickup->resource().value;
        std::map<ResourceType, int>& round = meta.roundResources().values;
        auto amount = round.find(value.resourceType);
        if (amount == round.end()) {
            throw std::logic_error(std::string("AddRoundResourceSystem: RoundResources has no ") +
                                   ToString(value.resourceType) + " entry");
        }
        // Stops at the int limits: 2147483647 plus 5 stays 2147483647.
        amount->second = AddToAmount(amount->second, value.amount);
        // The map was changed in place; the replace is what announces the new total.
        meta.ReplaceRoundResources(round);
    }
}

} // namespace Quillon
