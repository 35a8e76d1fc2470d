/*
 * Gives an entity its spawn limit and starts its spawn counter.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddSpawnCountComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(AddSpawnCountComponent, field("maxToSpawn", &AddSpawnCountComponent::maxToSpawn))

void AddSpawnCountComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    GameEntity& entity = *goe.Entity();
    entity.ReplaceSpawnCountMax(maxToSpawn);
    // Counting starts from zero whatever the limit: with maxToSpawn 5 the entity begins at 0 of 5.
    entity.ReplaceSpawnCount(0);
}

} // namespace Quillon
