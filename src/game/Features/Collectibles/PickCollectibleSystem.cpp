/*
 * Marks a pickup as collected when an entity flagged as helicopter path or player enters contact
 * with it. Both filters accept everything, and Execute tries the pair in both orders once the
 * gameplay check has passed. The flag set here is what SaveCollectedCollectibleSystem reacts to
 * when it notes the pickup for the round.
 */
#include "game/Features/Collectibles/PickCollectibleSystem.h"

#include "game/Features/GameState/GameStateQueries.h"

namespace Quillon {
namespace {

bool CanCollect(const GameEntity& entity) {
    return entity.isHelicopterPath() || entity.isPlayer();
}

void CollectIfTouchedByCollector(GameEntity& pickup, const GameEntity& other) {
    if (pickup.isCollectible() && CanCollect(other)) {
        pickup.isCollected(true); // a second contact changes nothing
    }
}

} // namespace

PickCollectibleSystem::PickCollectibleSystem(Contexts& contexts)
    : TriggerReactiveSystem(contexts, CollisionEventType::Enter) {}

bool PickCollectibleSystem::FilterDetectorEntity(GameEntity&) {
    return true; // either side may be the pickup: Execute tells them apart
}

bool PickCollectibleSystem::FilterTriggerEntity(GameEntity&) {
    return true;
}

void PickCollectibleSystem::Execute(InputEntity&, GameEntity& detectorEntity, GameEntity& triggerEntity) {
    if (!InGameplay(_contexts)) {
        return;
    }
    CollectIfTouchedByCollector(triggerEntity, detectorEntity);
    CollectIfTouchedByCollector(detectorEntity, triggerEntity);
}

} // namespace Quillon
