/*
 * Removes pickups that storage already lists as taken. It reacts when an entity comes to have both
 * Collectible and AuthoredPosition, rebuilds the record's key from the current zone, the current
 * level and that position, and destroys the scene object if the record is true.
 * SaveCollectedCollectibleSystem makes its keys from the same three values, so the two must change
 * together.
 */
#include "game/Features/Collectibles/DestroyClaimedCollectiblesSystem.h"

#include "game/Common/Storage/IStorageService.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Game/GameMatcher.h"
#include "game/Features/Collectibles/CollectibleKey.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

DestroyClaimedCollectiblesSystem::DestroyClaimedCollectiblesSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(
          GameMatcher::AllOf({GameMatcher::Collectible(), GameMatcher::AuthoredPosition()}).Added())),
      _contexts(contexts) {}

void DestroyClaimedCollectiblesSystem::Inject(DiContainer& container) {
    _storageService = &container.Resolve<IStorageService>();
}

bool DestroyClaimedCollectiblesSystem::Filter(GameEntity& entity) {
    // Execute dereferences the instance without a check, so the null test here is what protects
    // it.
    return entity.isCollectible() && entity.hasAuthoredPosition() && entity.hasSceneObject() &&
           entity.sceneObject().instance != nullptr;
}

void DestroyClaimedCollectiblesSystem::Execute(std::span<GameEntity* const> pickups) {
    MetaContext& meta = *_contexts.meta;
    if (!meta.hasCurrentZone() || !meta.hasCurrentLevel()) {
        return; // a pickup outside a level has no record
    }
    for (GameEntity* pickup : pickups) {
        // Uses the authored position because a pickup that has moved since would otherwise give a
        // different key.
        const std::string key = CollectibleKey(meta.currentZone().number, meta.currentLevel().number,
                                               pickup->authoredPosition().value);
        SceneObject& object = *pickup->sceneObject().instance;
        // The default of false keeps a pickup that has no record.
        if (_storageService->GetBool(key, false) && !object.isDestroyed()) {
            Destroy(object);
        }
    }
}

} // namespace Quillon
