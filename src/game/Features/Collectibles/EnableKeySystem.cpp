/*
 * Hides key pickups when the level should not offer them. An added Resource triggers it, Filter
 * narrows the batch to collectible keys with a scene object, and Execute takes one decision for
 * the whole batch through KeyPickupsStay. The keys are then either left as they are or
 * deactivated; nothing here activates one again.
 */
#include "game/Features/Collectibles/EnableKeySystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Game/GameMatcher.h"
#include "game/Features/Collectibles/CollectibleConfig.h"
#include "game/Features/Level/LevelService.h"
#include "game/Features/Resources/ResourceService.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

bool KeyPickupsStay(std::int64_t completedLevels, int numLevelsForKeys, int bankedKeys) {
    if (numLevelsForKeys <= 0) {
        return false; // no level is a key level (and no division by zero)
    }
    // With an interval of 5, totals of 0, 5 and 10 pass while 7 does not (7 % 5 = 2). A total of 0
    // passes for every positive interval.
    return completedLevels % numLevelsForKeys == 0 && bankedKeys < kMaxBankedKeys;
}

EnableKeySystem::EnableKeySystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Resource().Added())) {}

void EnableKeySystem::Inject(DiContainer& container) {
    _collectibleConfig = &container.Resolve<CollectibleConfig>();
    _levelService = &container.Resolve<LevelService>();
    _resourceService = &container.Resolve<ResourceService>();
}

bool EnableKeySystem::Filter(GameEntity& entity) {
    return entity.hasResource() && entity.resource().value.resourceType == ResourceType::Key &&
           entity.isCollectible() && entity.hasSceneObject();
}

void EnableKeySystem::Execute(std::span<GameEntity* const> keys) {
    if (KeyPickupsStay(_levelService->GetTotalCompletedLevels(), _collectibleConfig->numLevelsForKeys,
                       _resourceService->GetAmount(ResourceType::Key))) {
        return;
    }
    for (GameEntity* key : keys) {
        // Filter only checks that the component is there, so its instance can still be null.
        if (SceneObject* object = key->sceneObject().instance) {
            object->SetActive(false);
        }
    }
}

} // namespace Quillon
