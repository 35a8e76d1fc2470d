/*
 * Registers the wave settings and, when they are switched on, puts them on the entity together
 * with the enemy type they apply to. Big zombies are the one kind handled here.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddSpawnableEnemiesComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

// Registered with its only user, whose file the scene-binding type list keeps linked.
QUILLON_REFLECT_STRUCT(SpawnData, field("isSpawnable", &SpawnData::isSpawnable),
                       field("initialSpawnDelay", &SpawnData::initialSpawnDelay),
                       field("countRange", &SpawnData::countRange),
                       field("intervalRange", &SpawnData::intervalRange))
QUILLON_REFLECT(AddSpawnableEnemiesComponent, field("bigZombie", &AddSpawnableEnemiesComponent::bigZombie))

void AddSpawnableEnemiesComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    // With isSpawnable off, its default, the entity gets no component at all, so its presence
    // alone tells that waves are wanted.
    if (bigZombie.isSpawnable) {
        goe.Entity()->ReplaceSpanwableEnemyType(EnemyType::BigZombie, bigZombie.initialSpawnDelay,
                                                bigZombie.countRange, bigZombie.intervalRange);
    }
}

} // namespace Quillon
